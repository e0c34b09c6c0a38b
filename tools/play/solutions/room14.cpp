// Room 14: flashlight, wrench, dynamo, pipes, door.
#include "play/solutions/room14.h"

#include "play/solution.h"
#include "tolvane/puzzles/turning_tiles.h"

namespace play::room14 {

std::vector<int> watchLights(Player& player) {
  std::vector<int> seen;
  player.tap("offBtn");
  player.wait(0.9s);
  for (;;) {
    int lit = 0;
    for (int light = 1; light <= 3; ++light) {
      if (Player::view("light", light).frame() > 1) lit = light;
    }
    if (lit == 0) return seen;
    seen.push_back(lit);
    player.wait(1s);
  }
}

void winRound(Player& player) {
  for (const int light : watchLights(player)) player.tap(Player::view("light", light));
}

void layPipes(Player& player) {
  const View drawn("CloseupRoom14_7");
  for (int number = 1; number <= 28; ++number) {
    const View& pipe = Player::view("pipe", number);
    const int turns =
        tolvane::quarterTurnsOf(drawn.child("pipe", number).rotation() - pipe.rotation());
    player.tap(pipe.name(), pipe.kind() == "StraightPipe" ? turns % 2 : turns);
  }
}

namespace {

void solve(Player& player) {
  player.open(1);
  player.tap("batteries");
  player.open(2);
  player.dial("colors/color", 1, "YRWG", "RGYBW");
  player.waitFor("flashlight");
  player.tap("flashlight");
  player.combine("ItemFlashlight14", "ItemBatteries14");
  player.open(3);
  player.select("ItemFlashlightOn14");
  player.wait(1s);

  player.open(4);
  player.tap("btn");
  player.dial("zoomin/num", 1, "7285");
  player.waitFor("wrench");
  player.tap("wrench");

  player.open(5);
  for (int round = 0; round < 3; ++round) winRound(player);
  player.open(7);
  layPipes(player);
  player.tap("wheel");
  player.wait(1.7s);
  player.tap("nut");

  player.open(6);
  player.use("ItemNut14", "btn");
  player.use("ItemWrench14", "btn");
  player.waitFor("openDoor");
  player.tap("openDoor");
}

const Solution solution(14, solve, Solution::FromTheStart);

}  // namespace
}  // namespace play::room14
