// Room 2: mould a key in the lock, and copy it in cardboard.
#include "play/solution.h"

namespace play {
namespace {

void solve(Player& player) {
  player.open(1);
  player.tap("plasticBtn");
  player.open(3);
  player.use("ItemPlasticine2", "btn");
  player.tap("btn", 3);

  player.open(2);
  player.tap("btn");
  player.open(4);
  player.tap("btn", 2);

  player.open(1);
  for (const char* item : {"ItemKeyGreen2", "ItemCardboard2", "ItemScissors2"})
    player.use(item, "btn");
  player.tap("btn");

  player.open(3);
  player.use("ItemKeyBrown2", "btn");
  player.waitFor("doorOpen");
  player.tap("doorOpen");
}

const Solution solution(2, solve);

}  // namespace
}  // namespace play
