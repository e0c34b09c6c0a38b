// Room 10, the wedding.
#include "play/solutions/room10.h"

#include "play/solution.h"
#include "tolvane/rooms/room10/jigsaw.h"

namespace play::room10 {
namespace {

using Jigsaw = tolvane::room10::CloseupRoom10_1;

/// Takes a hand near its tip, and swings it to `angle` in one move.
void turnHand(Player& player, std::string_view path, double angle) {
  const View& hand = Player::view(path);
  const double reach = hand.localBounds().right() - 20;
  player.pressAt(hand.localToStage({reach, 0}));
  player.moveTo(hand.localToStage({}) + Point::polar(reach, angle));
  player.release();
}

void solve(Player& player) {
  findPieces(player);
  player.open(1);
  while (placeTopPiece(player)) {
  }
  for (const auto& missing : Jigsaw::MISSING) player.use(missing.item, "btn");
  player.waitFor("back");

  openChest(player);
  setClock(player);

  player.open(4);
  player.use("ItemRings10", "btn");
  player.waitFor("key");
  player.tap("key");
  player.open(2);
  player.use("ItemKey10", "btn");
  player.waitFor("doorOpen");
  player.tap("doorOpen");
}

const Solution solution(10, solve, Solution::FromTheStart);

}  // namespace

Point homeOf(int piece) { return View("CloseupRoom10_1").child("puzzle/s", piece).position(); }

bool placeTopPiece(Player& player) {
  const auto& pieces = Player::view("puzzle").children();
  const auto top =
      std::find_if(pieces.rbegin(), pieces.rend(), [](const auto& view) { return view->hooked(); });
  if (top == pieces.rend()) return false;
  const View& piece = **top;
  const Point way = homeOf(std::stoi(piece.name().substr(1))) - piece.position();
  player.moveTo(player.press(piece) + way);
  player.release();
  return true;
}

void findPieces(Player& player) {
  player.open(3);
  player.tap("btn");
  player.tap("dressBtn");
  player.tap("dress/btn");
  player.open(6);
  player.tap("btn", 2);
}

void openChest(Player& player) {
  player.open(5);
  player.tap("btn");
  for (const char* button : {"game/btn_2_4", "game/btn_1_3", "game/btn_3_2"}) player.tap(button);
  player.waitFor("key");
  player.tap("key");
}

void setClock(Player& player) {
  player.open(7);
  player.use("ItemKey210", "btn");
  player.tap("gameBtn");
  // Each correction upsets the other hand by only a quarter as much.
  turnHand(player, "game/mins", 330);
  turnHand(player, "game/hours", 155);
  turnHand(player, "game/mins", 330);
  player.waitFor("rings");
  player.tap("rings");
}

}  // namespace play::room10
