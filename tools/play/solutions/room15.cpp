#include "play/solutions/room15.h"

#include "play/search.h"
#include "play/solution.h"
#include "tolvane/rooms/room15/bag_lock.h"
#include "tolvane/rooms/room15/keypad.h"

namespace play::room15 {

using tolvane::room15::BagBlocks;
using tolvane::room15::Dialling;

namespace {

void solve(Player& player) {
  player.open(4);
  pour(player, {"red", "blue", "white"});
  player.waitFor("glassDone");
  player.tap("glassDone");
  openBag(player);
  openCurtains(player);
  blowFuses(player);

  player.open(7);
  player.tap("key");
  player.open(8);
  player.use("ItemKey15", "keyBtn");
  player.waitUntil([] { return Player::closeup() == 0; });
  player.tap("door_open");
}

const Solution solution(15, solve, Solution::FromTheStart);

}  // namespace

void pour(Player& player, const std::vector<std::string>& bottles) {
  for (const std::string& bottle : bottles) {
    player.tap("bottles/" + bottle);
    player.tap("glassBtn");
  }
}

std::vector<int> bagMoves() {
  const auto expand = [](const BagBlocks& blocks, auto visit) {
    for (int block = 1; block <= BagBlocks::BLOCKS; ++block) {
      BagBlocks next = blocks;
      next.move(block);
      visit(block, next);
    }
  };
  return shortestSolution<int>(BagBlocks{}, expand,
                               [](const BagBlocks& blocks) { return blocks.solved(); });
}

void openBag(Player& player) {
  player.open(9);
  for (const int block : bagMoves()) player.tap(Player::view("b", block));
  player.waitFor("open");
}

void type(Player& player, std::string_view digits) {
  for (const char digit : digits) player.tap(Player::view("phonePanel/b", digit - '0'));
}

void blowFuses(Player& player) {
  player.open(3);
  player.tap("phone");
  player.select("ItemPhone15");
  type(player, Dialling::PIN);
  player.wait(0.6s);
  type(player, Dialling::PHONE_NUMBER);
  player.waitFor("phonePanel/callBtn");
  player.tap("phonePanel/callBtn");
  player.waitUntil([] { return Player::holds("ItemPhoneActive15"); });

  player.open(6);
  player.use("ItemPhoneActive15", "micBtn");
  player.waitUntil([] { return Player::closeup() == 0; });
}

void openCurtains(Player& player) {
  player.open(1);
  player.tap("card");
  player.open(2);
  player.tap("puzzleBtn");
  player.tap("screen/c1");
  player.tap("screen/r1");
  player.waitFor("cardBtn");
  player.use("ItemCard15", "cardBtn");
  player.tap("cardBtn");
}

}  // namespace play::room15
