// Room 1, through the tutorial.
#include "play/solution.h"
#include "tolvane/game.h"
#include "tolvane/ui/intro_screen.h"

namespace play {
namespace {

void solve(Player& player) {
  const View& narrator = tolvane::Game::_instance->intro();
  player.wait(1.5s);
  player.tap(narrator);
  player.waitFor("closeup_btn_2");
  player.open(2);
  player.wait(0.5s);
  player.tap("hammer");
  player.wait(0.5s);
  player.open(4);
  player.use("ItemHammer1", "btn");
  player.wait(1s);
  player.tap("btn");

  player.open(3);
  player.tap("handle");
  player.combine("ItemTip1", "ItemHandle1");
  player.dismissNarrator();

  player.open(1);
  player.select("ItemScrewdriver1");
  for (int screw = 1; screw <= 6; ++screw) player.tap(Player::view("btn", screw));
  player.tap("doorOpen");
}

const Solution solution(1, solve, Solution::FromTheStart);

}  // namespace
}  // namespace play
