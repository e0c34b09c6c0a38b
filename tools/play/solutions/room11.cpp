// Room 11: two drawers, a glass cutter, and a cable over a padded edge.
#include "play/solution.h"

namespace play {
namespace {

void solve(Player& player) {
  player.open(2);
  player.tap("pen");
  player.open(3);
  player.dial("d", 1, "4295");
  player.waitFor("ringBtn");
  player.tap("ringBtn");
  player.tap("cameraBtn");

  player.open(6);
  player.use("ItemCamera11", "btn");
  player.open(7);
  player.tap("tixo");
  player.use("ItemCamera11", "cameraBtn");
  player.tap("puzzleBtn");
  player.tap("screen/outBtn");

  player.open(5);
  player.use("ItemRing11", "btn");
  player.tap("btn", 2);
  player.combine("ItemPen11", "ItemDiamond11");
  player.combine("ItemTape11", "ItemTool11");

  player.open(8);
  player.dial("screen/d", 1, "SAGA", "VGMAKBSTJWO");
  player.waitFor("knife");
  player.tap("knife");
  player.tap("cableBtn");
  player.open(4);
  player.use("ItemKnife11", "cutBtn");
  player.open(9);
  player.use("ItemCable11", "cableBtn");

  player.open(1);
  player.use("ItemToolReady11", "btn");
  player.use("ItemCutOut11", "btn");
  player.tap("btn");
}

const Solution solution(11, solve, Solution::FromTheStart);

}  // namespace
}  // namespace play
