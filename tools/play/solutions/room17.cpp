// Room 17, with the door's lock before the alarm.
#include "play/solutions/room17.h"

#include "play/search.h"
#include "play/solution.h"
#include "tolvane/puzzles/turning_tiles.h"

namespace play::room17 {
namespace {

using tolvane::Cell;
using tolvane::room17::SlidingBlocks;

void solve(Player& player) {
  burnCash(player);
  fetchGreenKey(player);
  fetchTools(player);
  openDoorPuzzle(player);
  slideBlocks(player);
  player.waitUntil([] { return Player::holds("ItemDevice17"); });
  openWallPuzzle(player);
  turnTiles(player);
  player.waitFor("door_open");
  player.tap("door_open");
}

const Solution solution(17, solve, Solution::FromTheStart);

}  // namespace

std::vector<Slide> fewestSlides(const SlidingBlocks& start) {
  const auto expand = [](const SlidingBlocks& state, const auto& visit) {
    for (int block = 0; block < std::ssize(state.blocks); ++block) {
      for (const Cell direction : tolvane::DIRECTIONS) {
        for (int cells = state.freeRun(block, direction); cells > 0; --cells) {
          const Slide slide{state.blocks[block].corner, direction * cells};
          SlidingBlocks next = state;
          next.blocks[block].corner = slide.from + slide.by;
          std::ranges::sort(next.blocks);  // Blocks of one shape are interchangeable.
          visit(slide, next);
        }
      }
    }
  };
  return shortestSolution<Slide>(start, expand, std::mem_fn(&SlidingBlocks::solved));
}

void burnCash(Player& player) {
  player.open(1);
  player.tap("tiles");
  player.tap("paper");
  player.tap("lighter");
  player.open(2);
  player.use("ItemLighter17", "btn");
  player.wait(3.1s);
}

void fetchGreenKey(Player& player) {
  player.open(3);
  player.tap("btn");
  player.dial("boxPuzzle/d", 1, "5832");
  player.waitFor("key");
  player.tap("key");
  player.tap("drill");

  player.open(5);
  player.open(4);
  player.use("ItemKey17", "btn");
  player.tap("key");
  player.tap("paper");
}

void fetchTools(Player& player) {
  player.open(6);
  player.use("ItemPaper117", "btn");
  player.use("ItemPaper217", "btn");

  player.open(8);
  player.tapAt(Player::view("n16").stageBounds().center());  // The plate of number 46.
  player.use("ItemGreenKey17", "safe/btn");
  player.waitFor("safe/open/hack");
  player.tap("safe/open/hack");
  player.tap("safe/open/drill");
  player.combine("ItemDrill17", "ItemPart17");
}

void openDoorPuzzle(Player& player) {
  player.open(10);
  player.use("ItemDrillReady17", "btn");
  player.use("ItemDevice17", "btn");
  player.tap("btn");
}

void openWallPuzzle(Player& player) {
  player.open(11);
  player.use("ItemDevice17", "btn");
  player.tap("btn");
}

void slideBlocks(Player& player) {
  const View& pieces = Player::view("puzzle/pieces");
  for (const Slide& slide : fewestSlides(tolvane::room17::layoutOf(pieces))) {
    const auto piece =
        std::ranges::find(pieces.children(), SlidingBlocks::TRAY.cornerOf(slide.from),
                          [](const auto& view) { return view->position(); });
    player.drag(**piece, {SlidingBlocks::TRAY.cornerOf(slide.by)});
  }
}

void turnTiles(Player& player) {
  const std::vector<View*> tiles = Player::view("puzzle").numbered("a", 1, 20);
  for (const View* tile : tiles) {
    for (int turns = tolvane::quarterTurnsOf(-tile->rotation()); turns > 0; --turns)
      player.tap(*tile);
  }
}

}  // namespace play::room17
