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
    // The goal comes from a fresh copy of the artwork, where no tile has been turned. The loop
    // below reads the live tile again before each tap, and also stops when the tile is no longer
    // hooked, so a tile that has stopped taking taps cannot keep it going.
    const int goal = tolvane::quarterTurnsOf(artwork.child("puzzle/" + tile->name()).rotation());
    while (tile->hooked() && tolvane::quarterTurnsOf(tile->rotation()) != goal) player.tap(*tile);
  }
}

// Behind the shaft lie things for three later steps: bullets for the gun, rope for the bag and a
// knife for the curtain.
void openShaft(Player& player) {
  player.useIn(
      "pry the shaft open", [] { return !shown(5, "shaft"); }, 5, "ItemCrowbar12", "shaft");
  player.step(
      "mend the circuit", [] { return !shown(5, "puzzleBg"); },
      [&] {
        player.open(5);
        mendCircuit(player);
      });
  player.take("ItemBullets12", 5, "bullets");
  player.take("ItemRope12", 5, "rope");
  player.take("ItemKnife12", 5, "knife");
}

void openCase(Player& player) {
  player.step(
      "open the cabinet", [] { return shown(3, "opened"); },
      [&] {
        player.open(3);
        player.tap("knobBtn");
        // The coin goes in only if it is not there yet; the tap that follows is needed in both
        // cases.
        if (!shown(3, "puzzle/coin")) player.use("ItemCoin12", "puzzle/btn");
        player.tap("puzzle/btn");
      });
  player.step(
      "open the case", [&] { return shown(3, "briefcaseOpened") || player.gotten("ItemGun12"); },
      [&] {
        player.open(3);
        if (!shown(3, "caseBtn")) return;  // Its code is set: it opens a moment later.
        player.tap("caseBtn");
        player.dial("puzzle2/num", 1, "3862");
      });
  player.tapIn(
      "take the gun", [&] { return player.gotten("ItemGun12"); }, 3, "briefcaseOpened");
}

// The crowbar must come before the shaft, and the coin before the case. The window has to be
// broken before the jump, as the bag is used on the broken pane itself.
void solve(Player& player) {
  player.take("ItemCrowbar12", 1, "crowbar");
  player.take("ItemCoin12", 2, "coin");
  openShaft(player);
  openCase(player);
  player.combineInto("ItemGunLoaded12", "ItemGun12", "ItemBullets12");

  player.useIn(
      "cut the curtain's laces", [] { return !shown(1, "btn"); }, 1, "ItemKnife12", "btn");
  player.take("ItemBag12", 1, "bag");
  player.combineInto("ItemBagRope12", "ItemBag12", "ItemRope12");

  player.useIn(
      "shoot the window open", [] { return shown(4, "broken"); }, 4, "ItemGunLoaded12", "btn");
  player.useIn(
      "jump with the bag", [] { return Player::room().won(); }, 4, "ItemBagRope12", "broken");
}

const Solution solution(12, solve);

}  // namespace
}  // namespace play
