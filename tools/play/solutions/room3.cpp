// Room 3: chalks, cabinet, dolls' house and door.
#include "play/search.h"
#include "play/solution.h"
#include "tolvane/rooms/room3/unblock_game.h"

namespace play {
namespace {

using tolvane::Cell;
using tolvane::room3::SlidingBlocks;
using tolvane::room3::UnblockGame;

// Plays room 3 from the chalks to the garden door, each step yielding what a later one needs: the
// toy from the cabinet unlatches the dolls' house, and the key freed there opens the door. The
// sliding board has no fixed answer here. eachSlide lists the layouts one slide away, solveBoard
// searches through them from the layout the live board reports, then drags the real blocks in the
// order found.
struct Slide {
  int block;
  Cell by;
};

// A slide of several cells along the lane counts as one move, so the search minimises drags and
// not cells. Each visit gets a changed copy, which leaves `rules` as the starting point for the
// next cell.
void eachSlide(const SlidingBlocks& rules, const auto& visit) {
  for (int block = 0; block < std::ssize(rules.blocks); ++block) {
    const auto [first, last] = rules.laneOf(block);
    for (Cell to = first; to <= last; to = to + rules.blocks[block].axis) {
      SlidingBlocks next = rules;
      next.blocks[block].cell = to;
      visit(Slide{block, to - rules.blocks[block].cell}, next);
    }
  }
}

void solveBoard(Player& player) {
  // The cast throws std::bad_cast unless the view is the sliding board, so the board has to be up
  // before this is called.
  const auto& board = dynamic_cast<const UnblockGame&>(Player::view("board"));
  const auto slides = shortestSolution<Slide>(
      board.rules(), [](const auto& rules, const auto& visit) { eachSlide(rules, visit); },
      [](const SlidingBlocks& rules) { return rules.solved(); });
  for (const Slide& slide : slides) {
    // `by` is a difference between two cells, not a place: a block going from column 1 to column 3
    // has a `by` of 2 columns, which cornerOf turns into the distance to drag.
    player.drag(board.block(slide.block), {SlidingBlocks::GRID.cornerOf(slide.by)});
    player.wait(0.2s);
  }
}

void solve(Player& player) {
  player.take("ItemChalkPink3", 4, "btn1");
  player.take("ItemChalkGreen3", 6, "btn2");
  player.take("ItemChalkBlue3", 5, "btn2");
  player.tapIn(
      "slide the painting", [] { return Player::in(5, "sheet").x() <= -480; }, 5, "btn");
  for (const auto& drawing : {std::pair{"ItemChalkGreen3", "green/front"},
                              {"ItemChalkBlue3", "blue/front"},
                              {"ItemChalkPink3", "pink/front"}}) {
    const char* chalk = drawing.first;
    const char* part = drawing.second;
    player.useIn(
        std::string("draw with ") + chalk, [part] { return shown(5, part); }, 5, chalk, "btn");
  }

  player.step(
      "open the cabinet", [&] { return shown(1, "cabinetOpen") || player.gotten("ItemToy3"); },
      [&] {
        player.open(1);
        player.dial("nums/num", 0, "3524");
      });
  player.take("ItemToy3", 1, "toy");

  player.useIn(
      "unlatch the dolls' house", [] { return shown(4, "roofFull"); }, 4, "ItemToy3", "btn2");
  player.tapIn(
      "open the house's front", [] { return shown(4, "openHouse"); }, 4, "btn2");
  player.step(
      "free the key", [&] { return shown(4, "blast") || player.gotten("ItemKey3"); },
      [&] {
        player.open(4);
        // The board may be up already, and then the tap that brings it up is left out.
        if (Player::find("board") == nullptr) player.tap("btn2");
        solveBoard(player);
      });
  player.take("ItemKey3", 4, "key");

  player.useIn(
      "unlock the garden door", [] { return shown(6, "key"); }, 6, "ItemKey3", "btn");
  player.leave();
}

const Solution solution(3, solve);

}  // namespace
}  // namespace play
