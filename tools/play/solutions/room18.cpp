// Room 18: glove box, fuse and GPS; then locker, grille and window.
#include "play/search.h"
#include "play/solution.h"
#include "tolvane/rooms/room18/hop_puzzle.h"
#include "tolvane/rooms/room18/tile_transfer.h"
#include "tolvane/utils.h"

namespace play {
namespace {

using tolvane::room18::HopRow;
using tolvane::room18::TileTrays;

// Bound for both polling loops below. In turnKey() the waits count as tries too, so waiting alone
// gives up after 400 times 0.05, or 20 seconds.
constexpr int MOST_TRIES = 400;

/// Turns the key into its band five times, from wherever it stands: a turn from between 145 and
/// 185 degrees ends in the band, and one from lower only lifts it.
void turnKey(Player& player) {
  const View& key = Player::view("puzzle/key");
  for (int tries = 0; shown(3, "btn"); ++tries) {
    if (tries == MOST_TRIES) throw std::runtime_error("the key never stays turned");
    // Made positive so that one comparison serves both signs: a rotation of -170 becomes 190 and
    // is waited out, not taken for a low key.
    const double angle = tolvane::Utils::positiveAngle(key.rotation());
    if (key.frame() == 2 || angle > 185) {
      player.wait(0.05s);  // Turned too far, or falling back into reach.
    } else {
      player.tap(key);
    }
  }
}

/// Catches the cursor in the zone of each level, from whichever level the search has reached.
void catchSatellites(Player& player) {
  const View& dot = Player::view("puzzle/dot");
  // The loop also ends when the button is no longer hooked, so returning does not mean that the
  // satellites are caught; the calling step tests that.
  for (int tries = 0; !shown(5, "complete") && Player::in(5, "puzzle/btn").hooked(); ++tries) {
    if (tries == MOST_TRIES) throw std::runtime_error("the satellites are never caught");
    // The first zone shown is the level in play. With the first three hidden the level is 4,
    // without a look at the fourth.
    int level = 1;
    while (level < 4 && !shown(5, "puzzle/p" + std::to_string(level))) ++level;
    const View& zone = Player::view("puzzle/p", level);
    const auto past = [&] { return dot.bounds().center().x > zone.bounds().center().x; };
    // Waits for a fresh crossing. A dot that is already right of the zone's centre must first come
    // back, or the tap would follow at once with the dot anywhere beyond it.
    player.waitUntil([&] { return !past(); });
    player.waitUntil(past);
    player.tap("puzzle/btn");
  }
}

/// Carries each tile to its place on the right, moving aside whichever lies there.
void layTiles(Player& player) {
  const View& board = Player::view("puzzle");
  const auto tile = [&](int number) -> const View& { return board.child("b", number + 1); };
  // Finds the tile whose centre lies in the cell, so one dropped a little askew still counts; -1
  // means that the cell is empty.
  const auto holder = [&](const tolvane::Grid& tray, tolvane::Cell cell) {
    for (int other = 0; other < TileTrays::TILES; ++other) {
      if (tray.rectOf(cell).contains(tile(other).bounds().center())) return other;
    }
    return -1;
  };
  const auto carry = [&](int number, const tolvane::Grid& tray, tolvane::Cell cell) {
    player.press(tile(number));
    player.moveTo(board.localToStage(tray.rectOf(cell).center()));
    player.release();
  };
  for (int number = 0; number < TileTrays::TILES; ++number) {
    const tolvane::Cell home = TileTrays::RIGHT.cell(number);
    const int there = holder(TileTrays::RIGHT, home);
    if (there == number) continue;
    // Tiles below this number are already home, so whichever lies here has a higher number and
    // gets its own turn later. It goes to the first empty cell on the left.
    if (there >= 0) {
      for (int spare = 0; spare < TileTrays::LEFT.size(); ++spare) {
        if (holder(TileTrays::LEFT, TileTrays::LEFT.cell(spare)) >= 0) continue;
        carry(there, TileTrays::LEFT, TileTrays::LEFT.cell(spare));
        break;
      }
    }
    carry(number, TileTrays::RIGHT, home);
  }
}

/// Swaps the shoals from where they stand, or from the start if they are stuck.
void swapFish(Player& player) {
  const auto eachMove = [](const HopRow& row, const auto& visit) {
    for (int slot = 0; slot < HopRow::SIZE; ++slot) {
      if (HopRow next = row; next.move(slot)) visit(slot, next);
    }
  };
  HopRow row;
  for (int slot = 0; slot < HopRow::SIZE; ++slot) {
    // Slots count from 0 and the views from 1. The cast needs the views' frames to be numbered
    // like HopRow::Slot.
    row.slots.at(slot) = static_cast<HopRow::Slot>(Player::view("backPuzzle/b", slot + 1).frame());
  }
  std::vector<int> moves;
  // The search throws when no moves lead to the goal. After the reset the plan starts from a
  // default HopRow, which must match the row that the reset button restores.
  try {
    moves = shortestSolution<int>(row, eachMove, std::mem_fn(&HopRow::solved));
  } catch (const std::runtime_error&) {
    player.tap("backPuzzle/resetBtn");
    moves = shortestSolution<int>(HopRow{}, eachMove, std::mem_fn(&HopRow::solved));
  }
  for (const int slot : moves) player.tap(Player::view("backPuzzle/b", slot + 1));
}

void mendGps(Player& player) {
  player.take("ItemKey18", 2, "key");
  player.step(
      "unlock the glove box", [] { return !shown(3, "btn"); },
      [&] {
        player.open(3);
        player.use("ItemKey18", "btn");
        turnKey(player);
      });
  player.take("ItemCoin18", 3, "coin");
  player.take("ItemTape18", 1, "tape");
  player.combineInto("ItemCoinTape18", "ItemTape18", "ItemCoin18");
  player.useIn(
      "mend the fuse", [] { return shown(4, "coin"); }, 4, "ItemCoinTape18", "btn");
  player.step(
      "enter the GPS's code", [] { return shown(5, "stage1/accepted"); },
      [&] {
        player.open(5);
        player.dial("stage1/d", 1, "496173");
      });
  player.step(
      "catch the satellites", [] { return shown(5, "complete"); },
      [&] {
        player.open(5);
        // catchSatellites() looks at this button before its first try and would return at once if
        // it were not there yet.
        player.waitFor("puzzle/btn");
        catchSatellites(player);
      });
}

void solve(Player& player) {
  mendGps(player);
  player.tapIn(
      "roll the mat away", [] { return !shown(7, "floorMat"); }, 7, "floorMat");
  // The knife leaves the locker when taken, so having got it counts as an open locker too.
  player.step(
      "open the pedals' locker", [&] { return shown(7, "knife") || player.gotten("ItemKnife18"); },
      [&] {
        player.open(7);
        player.tap("puzzleBtn");
        layTiles(player);
      });
  player.take("ItemKnife18", 7, "knife");

  // Wraps the way in that three steps share: each starts from the close-up and the camera again,
  // so none relies on the view that the one before left open.
  const auto inCubby = [&](const char* name, const std::function<bool()>& done,
                           const std::function<void()>& take) {
    player.step(name, done, [&] {
      player.open(1);
      player.tap("cameraButton");
      take();
    });
  };
  inCubby(
      "cut the cubby's cover", [] { return !shown(1, "cameraView/cameraCover"); },
      [&] { player.use("ItemKnife18", "cameraView/cameraCover"); });
  inCubby(
      "open the grille",
      [&] { return shown(1, "cameraView/hammer") || player.gotten("ItemHammer18"); },
      [&] {
        player.tap("cameraView/ironweb");
        swapFish(player);
      });
  inCubby(
      "take the hammer", [&] { return player.gotten("ItemHammer18"); },
      [&] { player.tap("cameraView/hammer"); });

  player.useIn(
      "smash the window", [] { return shown(6, "door_open"); }, 6, "ItemHammer18", "btn");
  player.tapIn(
      "climb out", [] { return Player::room().won(); }, 6, "door_open");
}

const Solution solution(18, solve);

}  // namespace
}  // namespace play
