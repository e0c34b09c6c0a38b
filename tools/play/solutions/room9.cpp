// Room 9: the telescope gives the bag's code, and the bag the means to power and pay the lift.
#include "play/solution.h"

namespace play {
namespace {

void collect(Player& player) {
  player.open(7);
  player.tap("btn");
  player.open(1);
  player.tap("btn");
  player.open(4);
  player.tap("tape");
  for (const char* paper : {"paper1", "paper2"}) {
    player.tap(paper);
    player.wait(1s);
  }
  player.tap("key");
}

void lookAtParis(Player& player) {
  player.open(3);
  player.use("ItemCoin9", "btn");
  player.tap("btn2");
  for (const auto& [name, mark] : {std::pair{"game/knob1", 329}, {"game/knob2", 560}}) {
    const View& knob = Player::view(name);
    player.drag(knob, {{mark - knob.x(), 0}});
  }
  for (const Point way : {Point{350, 0}, {-400, -70}, {-400, 0}, {-400, 0}})
    player.drag(Player::view("game/scrollBtn"), {way});
}

void emptyBag(Player& player) {
  player.open(2);
  player.tap("smallLock");
  player.dial("game/num", 1, "6385");
  player.waitFor("closed");
  player.tap("closed");
  player.tap("openBag/ticket");
  player.tap("openBag/glue");
}

void powerLift(Player& player) {
  player.open(3);
  player.use("ItemScrewdriver9", "btn");
  player.tap("btn");
  player.open(5);
  for (int bolt = 1; bolt <= 4; ++bolt) player.tap(Player::view("bolt", bolt));
  player.tap("cover");
  player.use("ItemWire9", "wireBtn");
  player.use("ItemTape9", "wireBtn");
  player.dial("light", 1, "HSM", "DMSH");
  player.waitFor("closeup_btn_6");
}

void solve(Player& player) {
  collect(player);
  lookAtParis(player);
  emptyBag(player);
  player.combine("ItemGlue9", "ItemTip9");
  player.combine("ItemTipGlue9", "ItemHandle9");
  powerLift(player);

  player.open(6);
  player.use("ItemKey9", "lock");
  player.use("ItemTicket9", "btn");
  player.back();
  player.tap("doorOpen");
}

const Solution solution(9, solve, Solution::FromTheStart);

}  // namespace
}  // namespace play
