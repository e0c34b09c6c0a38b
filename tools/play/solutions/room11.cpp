// Room 11: two drawers, a glass cutter, and a cable over a padded edge.
#include "play/solution.h"

namespace play {
namespace {

// The camera must photograph the billboard before it is docked, since the photo is looked at on
// the docked screen. The knife and the cable from the lower drawer are left for solve to use.
void drawers(Player& player) {
  player.take("ItemPen11", 2, "pen");
  player.step(
      "open the top drawer", [] { return shown(3, "open"); },
      [&] {
        player.open(3);
        player.dial("d", 1, "4295");
      });
  player.take("ItemRing11", 3, "ringBtn");
  player.take("ItemCamera11", 3, "cameraBtn");

  player.useIn(
      "photograph the billboard", [] { return !shown(6, "btn"); }, 6, "ItemCamera11", "btn");
  player.take("ItemTape11", 7, "tixo");
  player.useIn(
      "dock the camera", [] { return shown(7, "cameraPlaced"); }, 7, "ItemCamera11", "cameraBtn");
  player.step(
      "look closer at the photo", [] { return shown(7, "screen/zoomIn"); },
      [&] {
        player.open(7);
        player.tap("puzzleBtn");
        player.tap("screen/outBtn");
      });

  player.step(
      "crack the diamond out of the ring", [&] { return player.gotten("ItemDiamond11"); },
      [&] {
        player.open(5);
        // The ring may be unplaced, placed or cracked already. From the start it is placed, tapped
        // once to crack it and once more to take the diamond; if the diamond is cracked already,
        // only the last tap is made.
        if (!shown(5, "ringPlaced2") && !shown(5, "diamondCracked"))
          player.use("ItemRing11", "btn");
        if (shown(5, "ringPlaced2")) player.tap("btn");
        player.tap("btn");
      });
  player.step(
      "make the glass cutter", [&] { return player.gotten("ItemToolReady11"); },
      [&] {
        // Either pair may have been joined first.
        if (Player::holds("ItemTool211")) return player.combine("ItemDiamond11", "ItemTool211");
        // The usual way joins pen and diamond, then adds the tape. With "ItemTool11" in hand the
        // first join is skipped, because its parts are used up.
        if (!Player::holds("ItemTool11")) player.combine("ItemPen11", "ItemDiamond11");
        player.combine("ItemTape11", "ItemTool11");
      });

  player.step(
      "open the lower drawer", [] { return shown(8, "open"); },
      [&] {
        player.open(8);
        player.dial("screen/d", 1, "SAGA", "VGMAKBSTJWO");
      });
  player.take("ItemKnife11", 8, "knife");
  player.take("ItemCable11", 8, "cableBtn");
}

// The window's steps share one button in close-up 1, so their order matters: the cutter first,
// then the padding, and only then the bare tap that climbs out.
void solve(Player& player) {
  drawers(player);
  player.useIn(
      "cut the chair's padding", [&] { return player.gotten("ItemCutOut11"); }, 4, "ItemKnife11",
      "cutBtn");
  player.useIn(
      "tie the cable to the anchor", [] { return !shown(9, "cableBtn"); }, 9, "ItemCable11",
      "cableBtn");
  player.useIn(
      "cut the window", [] { return shown(1, "cutWindow"); }, 1, "ItemToolReady11", "btn");
  player.useIn(
      "pad the edge", [] { return shown(1, "fabric"); }, 1, "ItemCutOut11", "btn");
  player.tapIn(
      "climb out", [] { return Player::room().won(); }, 1, "btn");
}

const Solution solution(11, solve);

}  // namespace
}  // namespace play
