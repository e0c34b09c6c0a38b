// Room 5: the hammer's three parts, and two blows on the door's handle.
#include <algorithm>

#include "engine/text_field.h"
#include "play/solution.h"
#include "tolvane/closeup.h"
#include "tolvane/rooms/room5/darts.h"

namespace play {
namespace {

using tolvane::room5::Darts;

/// The sector that scores `number`.
constexpr int sectorOf(int number) {
  // The position in sectorNums, counted from 0. A number that is not in the array would give the
  // array's size, one past the last sector.
  return static_cast<int>(std::ranges::find(Darts::sectorNums, number) - Darts::sectorNums.begin());
}

constexpr int TWENTY = sectorOf(20);
constexpr int NINETEEN = sectorOf(19);
constexpr int MOST_THROWS = 40;

/// Throws 20 and 19; a series begun otherwise is first played out and begun again.
void playDarts(Player& player) {
  // The board is taken from the room's close-up 7, which solve opens first.
  const View& board = Player::room().closeup(7);
  const auto score = [&] {
    return std::stoi(dynamic_cast<const engine::TextField&>(board.child("tb")).text());
  };
  const auto thrown = [&] {
    // Each visible arrow adds 1, so this is the number of darts thrown in the present series.
    int darts = 0;
    for (int dart = 1; dart <= Darts::PER_SERIES; ++dart)
      darts += board.child("arrow", dart).visible();
    return darts;
  };
  // From an empty board this throws 20, then 19, which makes 39. If a series starts with another
  // score, say one dart worth 5, neither special case applies, and `next` supplies successive
  // sectors until no arrow is visible; then 20 and 19 follow. `next` moves on with each throw,
  // even one whose sector is replaced.
  for (int next = 0, throws = 0; score() != Darts::TARGET; ++throws) {
    // Without this limit, a board that did not reach the target would keep the loop going for
    // good.
    if (throws == MOST_THROWS) throw std::runtime_error("the darts never score");
    int sector = next++ % Darts::numSectors;
    if (thrown() == 0) sector = TWENTY;
    if (thrown() == 1 && score() == 20) sector = NINETEEN;
    // The middle of the sector is reckoned in the board's own coordinates, and tapAt wants stage
    // coordinates.
    player.tapAt(board.localToStage(Darts::CENTER + Darts::middleOf(sector, Darts::DART_RADIUS)));
  }
}

void solve(Player& player) {
  player.take("ItemAxe5", 3, "axe");
  player.useIn(
      "chop the mop's handle off", [&] { return player.gotten("ItemHandle5"); }, 5, "ItemAxe5",
      "handle");

  player.take("ItemSickle5", 6, "sickle");
  player.useIn(
      "pry the brick out", [&] { return !shown(2, "brickIn"); }, 2, "ItemSickle5", "brickIn");
  player.take("ItemBrick5", 2, "brick");

  player.step(
      "score 39 at darts", [&] { return shown(7, "hole") || player.gotten("ItemScrew5"); },
      [&] {
        player.open(7);
        playDarts(player);
      });
  player.take("ItemScrew5", 7, "screwBtn");

  // The screw makes the hole that the handle goes into, so the brick has to be combined with the
  // screw before the hammer can be made.
  player.combineInto("ItemBrickWithHole5", "ItemBrick5", "ItemScrew5");
  player.combineInto("ItemHammer5", "ItemBrickWithHole5", "ItemHandle5");
  player.step(
      "knock the door's handle off", [] { return shown(4, "handle2"); },
      [&] {
        player.open(4);
        player.select("ItemHammer5");
        // While "handle0" shows, no blow has landed and two are needed. Otherwise the first has
        // been struck, and the tap below is enough.
        if (shown(4, "handle0")) player.tap("btn");
        player.tap("btn");
      });
  player.leave();
}

const Solution solution(5, solve);

}  // namespace
}  // namespace play
