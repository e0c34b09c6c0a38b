// Room 17, with the door's lock before the alarm.
#include "play/solutions/room17.h"

#include <array>

#include "play/search.h"
#include "play/solution.h"
#include "tolvane/puzzles/turning_tiles.h"

namespace play::room17 {
namespace {

using tolvane::Cell;
using tolvane::room17::SlidingBlocks;

// Close-up numbers of the two panels, used with both shown() and open(). hack() treats a panel
// that is not DOOR as the alarm.
constexpr int DOOR = 10;
constexpr int WALL = 11;

/// The desk, the light box and the lockers are reached through the inner chamber. Opens it afresh.
void openBranch(Player& player, int closeup) {
  player.open(5);
  player.open(closeup);
}

void takeFrom(Player& player, const std::string& item, int closeup, std::string_view thing) {
  player.step(
      "take " + item, [&] { return player.gotten(item); },
      [&] {
        openBranch(player, closeup);
        player.tap(thing);
      });
}

/// The locker that the key fits, open.
void openLocker(Player& player) {
  openBranch(player, 8);
  player.tapAt(Player::view("n16").stageBounds().center());  // The plate of number 46.
}

/// Plugs the device in and solves the panel's puzzle, unless the panel is done.
void hack(Player& player, int panel) {
  const auto done = [panel] { return shown(panel, panel == DOOR ? "tubesRemoved" : "green"); };
  const std::string name = panel == DOOR ? "the door's lock" : "the alarm";
  // A solved panel gives the device back, so "hackPlaced" alone cannot stand for this goal: done()
  // keeps a finished panel from being asked for the device again.
  player.step(
      "plug the device into " + name, [&] { return shown(panel, "hackPlaced") || done(); },
      [&] {
        // The other panel gives it back a moment after it is done.
        player.waitUntil([] { return Player::holds("ItemDevice17"); });
        player.open(panel);
        player.use("ItemDevice17", "btn");
      });
  // Opens the panel itself instead of counting on the step before, which has nothing to do when
  // the device is already in place.
  player.step("solve " + name, done, [&] {
    player.open(panel);
    player.tap("btn");
    panel == DOOR ? slideBlocks(player) : turnTiles(player);
  });
}

void solve(Player& player) {
  burnCash(player);
  fetchGreenKey(player);
  fetchTools(player);
  // The drill goes in before the device, on the same button; openDoorPuzzle() keeps this order
  // too.
  player.useIn(
      "drill the door's lock open", [] { return shown(DOOR, "drilled"); }, DOOR, "ItemDrillReady17",
      "btn");
  // The device may sit in the alarm already.
  const bool alarmFirst = shown(WALL, "hackPlaced") && !shown(WALL, "green");
  // Both panels need the same device. If it sits in an unsolved alarm, starting with the door
  // would make hack() wait for an item that comes back only when the alarm is solved. With "green"
  // shown already, the door goes first and the wait covers the moment until the device is back.
  for (const int panel : alarmFirst ? std::array{WALL, DOOR} : std::array{DOOR, WALL})
    hack(player, panel);
  player.leave("door_open");
}

const Solution solution(17, solve);

}  // namespace

// Searches over whole layouts, where one move is one block slid any free distance in one
// direction, so the result has the fewest drags and not the fewest cells covered.
std::vector<Slide> fewestSlides(const SlidingBlocks& start) {
  const auto expand = [](const SlidingBlocks& state, const auto& visit) {
    for (int block = 0; block < std::ssize(state.blocks); ++block) {
      for (const Cell direction : tolvane::DIRECTIONS) {
        // A free run of 3 gives slides of 3, 2 and 1 cells, and a blocked direction gives none.
        for (int cells = state.freeRun(block, direction); cells > 0; --cells) {
          // A slide names its block by the corner it leaves and not by its index, because the sort
          // below can change the indexes from one state to the next.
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
  player.tapIn(
      "lift the floor's tiles", [] { return !shown(1, "tiles"); }, 1, "tiles");
  player.take("ItemPaper117", 1, "paper");
  player.take("ItemLighter17", 1, "lighter");
  player.step(
      "burn the cash", [] { return !shown(2, "btn"); },
      [&] {
        player.open(2);
        player.use("ItemLighter17", "btn");
        player.wait(3.1s);
      });
}

// The strongbox yields the key to the desk's drawer, and the drawer the green key for locker 46
// and the second paper for the light box.
void fetchGreenKey(Player& player) {
  player.step(
      "open the strongbox", [] { return shown(3, "open"); },
      [&] {
        player.open(3);
        player.tap("btn");
        player.dial("boxPuzzle/d", 1, "5832");
      });
  player.take("ItemKey17", 3, "key");
  player.take("ItemDrill17", 3, "drill");
  player.step(
      "unlock the desk's drawer", [] { return !shown(4, "btn"); },
      [&] {
        openBranch(player, 4);
        player.use("ItemKey17", "btn");
      });
  takeFrom(player, "ItemGreenKey17", 4, "key");
  takeFrom(player, "ItemPaper217", 4, "paper");
}

// Needs both papers, the drill and the green key, so the two stages before must have run.
void fetchTools(Player& player) {
  for (const auto& laid : {std::pair{"ItemPaper117", "paper1"}, {"ItemPaper217", "paper2"}}) {
    const char* paper = laid.first;
    const char* picture = laid.second;
    player.step(
        std::string("lay ") + paper + " on the light box", [picture] { return shown(6, picture); },
        [&] {
          openBranch(player, 6);
          player.use(paper, "btn");
        });
  }
  player.step(
      "open locker 46", [] { return shown(8, "open"); },
      [&] {
        openLocker(player);
        player.use("ItemGreenKey17", "safe/btn");
      });
  for (const auto& inside :
       {std::pair{"ItemDevice17", "safe/open/hack"}, {"ItemPart17", "safe/open/drill"}}) {
    const char* item = inside.first;
    const char* thing = inside.second;
    player.step(
        std::string("take ") + item, [&player, item] { return player.gotten(item); },
        [&player, thing] {
          openLocker(player);
          player.tap(thing);
        });
  }
  player.combineInto("ItemDrillReady17", "ItemDrill17", "ItemPart17");
}

// Plays straight through without goals to test, so the assembled drill and the device must be in
// hand.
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
    // The match is exact, so each piece has to rest on its cell's corner before the next slide is
    // looked up, and the slides must be played in order.
    const auto piece =
        std::ranges::find(pieces.children(), SlidingBlocks::TRAY.cornerOf(slide.from),
                          [](const auto& view) { return view->position(); });
    player.drag(**piece, {SlidingBlocks::TRAY.cornerOf(slide.by)});
  }
}

void turnTiles(Player& player) {
  const std::vector<View*> tiles = Player::view("puzzle").numbered("a", 1, 20);
  for (const View* tile : tiles) {
    // Negating the rotation gives the quarter turns still missing instead of those already made.
    // The count is taken once, before the first tap, so the tile's turning does not disturb it.
    for (int turns = tolvane::quarterTurnsOf(-tile->rotation()); turns > 0; --turns)
      player.tap(*tile);
  }
}

}  // namespace play::room17
