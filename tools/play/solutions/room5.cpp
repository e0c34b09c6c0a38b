// Room 5: the hammer's three parts, and two blows on the door's handle.
#include "play/solution.h"

namespace play {
namespace {

// Where these numbers stand on the dartboard's rim.
constexpr Point TWENTY{483, 488};
constexpr Point NINETEEN{255, 147};

void solve(Player& player) {
  player.open(3);
  player.tap("axe");
  player.open(5);
  player.use("ItemAxe5", "handle");

  player.open(6);
  player.tap("sickle");
  player.open(2);
  player.use("ItemSickle5", "brickIn");
  player.tap("brick");

  player.open(7);
  player.tapAt(TWENTY);
  player.tapAt(NINETEEN);
  player.waitFor("screwBtn");
  player.tap("screwBtn");

  player.combine("ItemBrick5", "ItemScrew5");
  player.combine("ItemBrickWithHole5", "ItemHandle5");
  player.open(4);
  player.select("ItemHammer5");
  player.tap("btn", 2);
  player.waitFor("doorOpen");
  player.tap("doorOpen");
}

const Solution solution(5, solve);

}  // namespace
}  // namespace play
