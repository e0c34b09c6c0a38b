// Room 11: two drawers, a glass cutter, and a cable over a padded edge.
#include "play/solution.h"

namespace play {
namespace {

/// In close-up `closeup`, `item` used on `target` brings `done` about.
void useIn(Player& player, const char* name, int closeup, const char* item, const char* target,
           const std::function<bool()>& done) {
  player.step(name, done, [&] {
    player.open(closeup);
    player.use(item, target);
  });
}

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

  useIn(player, "photograph the billboard", 6, "ItemCamera11", "btn",
        [] { return !shown(6, "btn"); });
  player.take("ItemTape11", 7, "tixo");
  useIn(player, "dock the camera", 7, "ItemCamera11", "cameraBtn",
        [] { return shown(7, "cameraPlaced"); });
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

void solve(Player& player) {
  drawers(player);
  useIn(player, "cut the chair's padding", 4, "ItemKnife11", "cutBtn",
        [&] { return player.gotten("ItemCutOut11"); });
  useIn(player, "tie the cable to the anchor", 9, "ItemCable11", "cableBtn",
        [] { return !shown(9, "cableBtn"); });
  useIn(player, "cut the window", 1, "ItemToolReady11", "btn",
        [] { return shown(1, "cutWindow"); });
  useIn(player, "pad the edge", 1, "ItemCutOut11", "btn", [] { return shown(1, "fabric"); });
  player.step(
      "climb out", [] { return Player::room().won(); },
      [&] {
        player.open(1);
        player.tap("btn");
      });
}

const Solution solution(11, solve);

}  // namespace
}  // namespace play
