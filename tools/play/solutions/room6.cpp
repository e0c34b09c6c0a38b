// Room 6: the slingshot, built as the notebook shows.
#include "play/solution.h"

namespace play {
namespace {

void solve(Player& player) {
  player.open(1);
  player.tap("btn", 2);
  player.tap("btn2");
  player.tap("btnBand");

  player.open(2);
  player.use("ItemKey6", "btn");
  player.tap("btn");
  player.combine("ItemBand6", "ItemKnife6");

  player.open(3);
  player.tap("ball");
  player.tap("btn");

  player.open(4);
  player.tap("screwBtn");
  for (const char* part :
       {"ItemSnowboard6", "ItemCorkscrew6", "ItemPens6", "ItemBandCut6", "ItemBall6"}) {
    player.use(part, "bigBtn");
  }
  player.tap("bigBtn");
  player.waitFor("doorOpen");
  player.tap("doorOpen");
}

const Solution solution(6, solve);

}  // namespace
}  // namespace play
