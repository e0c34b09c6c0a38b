// Room 18: glove box, fuse and GPS; then locker, grille and window.
#include "play/search.h"
#include "play/solution.h"
#include "tolvane/rooms/room18/hop_puzzle.h"
#include "tolvane/rooms/room18/tile_transfer.h"
#include "tolvane/utils.h"

namespace play {
namespace {

using tolvane::room18::HopRow;
using tolvane::room18::TileTrays;

void turnKey(Player& player) {
  const View& key = Player::view("puzzle/key");
  player.tap("puzzle/key", 3);
  for (int turn = 2; turn <= 5; ++turn) {
    player.waitUntil([&] { return tolvane::Utils::positiveAngle(key.rotation()) < 170; });
    player.tap(key);
  }
}

void catchSatellites(Player& player) {
  const View& dot = Player::view("puzzle/dot");
  for (int level = 1; level <= 4; ++level) {
    const View& zone = Player::view("puzzle/p", level);
    player.waitUntil([&] { return dot.bounds().center().x > zone.bounds().center().x; });
    player.tap("puzzle/btn");
  }
}

void layTiles(Player& player) {
  for (int tile = 0; tile < TileTrays::TILES; ++tile) {
    player.press(Player::view("puzzle/b", tile + 1));
    player.moveTo(TileTrays::RIGHT.rectOf(TileTrays::RIGHT.cell(tile)).center());
    player.release();
  }
}

void swapFish(Player& player) {
  const auto eachMove = [](const HopRow& row, const auto& visit) {
    for (int slot = 0; slot < HopRow::SIZE; ++slot) {
      if (HopRow next = row; next.move(slot)) visit(slot, next);
    }
  };
  for (const int slot : shortestSolution<int>(HopRow{}, eachMove, std::mem_fn(&HopRow::solved))) {
    player.tap(Player::view("backPuzzle/b", slot + 1));
  }
}

void solve(Player& player) {
  player.open(2);
  player.tap("key");
  player.open(3);
  player.use("ItemKey18", "btn");
  turnKey(player);
  player.waitFor("coin");
  player.tap("coin");

  player.open(1);
  player.tap("tape");
  player.tap("btn");
  player.combine("ItemTape18", "ItemCoin18");
  player.open(4);
  player.use("ItemCoinTape18", "btn");

  player.open(5);
  player.dial("stage1/d", 1, "496173");
  player.waitFor("puzzle/btn");
  catchSatellites(player);
  player.waitFor("complete");

  player.open(7);
  player.tap("floorMat");
  player.tap("puzzleBtn");
  layTiles(player);
  player.waitFor("knife");
  player.tap("knife");

  player.open(1);
  player.tap("cameraButton");
  player.use("ItemKnife18", "cameraView/cameraCover");
  player.tap("cameraView/ironweb");
  swapFish(player);
  player.waitFor("cameraView/hammer");
  player.tap("cameraView/hammer");

  player.open(6);
  player.use("ItemHammer18", "btn");
  player.tap("door_open");
}

const Solution solution(18, solve, Solution::FromTheStart);

}  // namespace
}  // namespace play
