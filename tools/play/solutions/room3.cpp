// Room 3: chalks, cabinet, dolls' house and door.
#include "play/search.h"
#include "play/solution.h"
#include "tolvane/rooms/room3/unblock_game.h"

namespace play {
namespace {

using tolvane::Cell;
using tolvane::room3::SlidingBlocks;
using tolvane::room3::UnblockGame;

struct Slide {
  int block;
  Cell by;
};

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
  const auto& board = dynamic_cast<const UnblockGame&>(Player::view("board"));
  const auto slides = shortestSolution<Slide>(
      board.rules(), [](const auto& rules, const auto& visit) { eachSlide(rules, visit); },
      [](const SlidingBlocks& rules) { return rules.solved(); });
  for (const Slide& slide : slides) {
    player.drag(board.block(slide.block), {SlidingBlocks::GRID.cornerOf(slide.by)});
    player.wait(0.2s);
  }
}

void solve(Player& player) {
  player.open(4);
  player.tap("btn1");
  player.open(6);
  player.tap("btn2");
  player.open(5);
  player.tap("btn2");
  player.tap("btn");
  for (const char* chalk : {"ItemChalkGreen3", "ItemChalkBlue3", "ItemChalkPink3"}) {
    player.use(chalk, "btn");
  }

  player.open(1);
  player.dial("nums/num", 0, "3524");
  player.waitFor("toy");
  player.tap("toy");

  player.open(4);
  player.use("ItemToy3", "btn2");
  player.tap("btn2", 2);
  solveBoard(player);
  player.waitFor("key");
  player.tap("key");

  player.open(6);
  player.use("ItemKey3", "btn");
  player.waitFor("doorOpen");
  player.tap("doorOpen");
}

const Solution solution(3, solve);

}  // namespace
}  // namespace play
