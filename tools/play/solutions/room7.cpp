// Room 7, the burger joint.
#include "play/solution.h"

namespace play {
namespace {

void solve(Player& player) {
  for (const int closeup : {5, 6}) {
    player.open(closeup);
    player.tap("btn");
  }

  player.open(1);
  player.tap("burgerBtn");
  player.tap("burgerzoomin/btn");
  player.back();
  player.tap("boardBtn");
  player.use("ItemOnions7", "boardzoomin/btn");
  player.use("ItemKnife7", "boardzoomin/btn");
  player.tap("boardzoomin/btn");

  player.open(2);
  player.tap("sauceBtn");
  player.tap("saucezoomin/btn");
  player.tap("saucezoomin/sauce");
  player.back();
  player.tap("mayoBtn");
  player.tap("mayozoomin/spoon");
  player.back();
  player.tap("garlicBtn");
  player.tap("garliczoomin/garlic");

  player.open(3);
  for (const char* item :
       {"ItemSauce7", "ItemGarlic7", "ItemSpoonFull7", "ItemOnionsCut7", "ItemEnvelope7"}) {
    player.use(item, "btn");
  }
  player.select("ItemEnvelopeOpen7");

  player.open(4);
  player.use("ItemCard7", "btn");
  player.tap("btn");
  for (const int knob : {2, 3, 7}) player.tap(Player::view("puzzle/knob", knob));
  player.waitFor("doorOpen");
  player.tap("doorOpen");
}

const Solution solution(7, solve);

}  // namespace
}  // namespace play
