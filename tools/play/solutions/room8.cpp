// Room 8, the army truck.
#include "play/solution.h"

namespace play {
namespace {

void solve(Player& player) {
  player.open(1);
  player.tap("caseBtn");
  for (const std::string color : {"red", "blue", "green", "yellow", "red", "green"}) {
    player.tap("puzzle/colors/" + color);
  }
  player.waitFor("tool");
  player.tap("tool");

  player.open(3);
  player.select("ItemScrewdriver8");
  for (int screw = 1; screw <= 4; ++screw) player.tap(Player::view("screw", screw));
  player.tap("inTruckBtn", 2);

  player.tap("puzzleBtn");
  for (const int valve : {1, 3, 1}) player.tap(Player::view("puzzle/valve", valve));
  player.waitFor("boxBtn");
  player.tap("boxBtn");
  player.tap("key");
  player.tap("grenade");

  player.open(2);
  player.tap("tape");
  player.use("ItemKey8", "openBtn");
  player.tap("crowbar");
  player.tap("rope");

  player.open(5);
  for (const char* item : {"ItemCrowbar8", "ItemGrenade8", "ItemTape8", "ItemRope8"}) {
    player.use(item, "plankBtn");
  }
  player.toScene();
  player.tap("ropePlaced");
  player.waitFor("finalStage");
  player.tap("finalStage");
}

const Solution solution(8, solve);

}  // namespace
}  // namespace play
