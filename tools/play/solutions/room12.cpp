// Room 12: a circuit board, a marshal's gun, and a bag for a parachute.
#include "play/solution.h"
#include "tolvane/puzzles/turning_tiles.h"
#include "tolvane/rooms/room12/circuit_puzzle.h"

namespace play {
namespace {

using tolvane::room12::CircuitPuzzle;

/// Turns each tile to the angle that it has in the artwork.
void mendCircuit(Player& player) {
  const View artwork("CloseupRoom12_5");
  for (const View* tile : CircuitPuzzle(Player::view("puzzle")).tiles()) {
    const int goal = tolvane::quarterTurnsOf(artwork.child("puzzle/" + tile->name()).rotation());
    while (tile->hooked() && tolvane::quarterTurnsOf(tile->rotation()) != goal) player.tap(*tile);
  }
}

void solve(Player& player) {
  player.open(1);
  player.tap("crowbar");
  player.open(2);
  player.tap("coin");

  player.open(5);
  player.use("ItemCrowbar12", "shaft");
  mendCircuit(player);
  player.waitFor("bullets");
  for (const char* thing : {"bullets", "rope", "knife"}) player.tap(thing);

  player.open(3);
  player.tap("knobBtn");
  player.use("ItemCoin12", "puzzle/btn");
  player.tap("puzzle/btn");
  player.waitFor("caseBtn");
  player.tap("caseBtn");
  player.dial("puzzle2/num", 1, "3862");
  player.waitFor("briefcaseOpened");
  player.tap("briefcaseOpened");
  player.combine("ItemGun12", "ItemBullets12");

  player.open(1);
  player.use("ItemKnife12", "btn");
  player.tap("bag");
  player.combine("ItemBag12", "ItemRope12");

  player.open(4);
  player.use("ItemGunLoaded12", "btn");
  player.use("ItemBagRope12", "broken");
}

const Solution solution(12, solve, Solution::FromTheStart);

}  // namespace
}  // namespace play
