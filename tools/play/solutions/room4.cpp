// Room 4: the drawer, the tile board, the ruler, the apple and the door.
#include "play/solution.h"
#include "tolvane/rooms/room4/shuffle_game.h"

namespace play {
namespace {

using tolvane::room4::PictureTiles;
using tolvane::room4::ShuffleGame;

void turnTiles(Player& player) {
  const auto& board = dynamic_cast<const ShuffleGame&>(Player::view("game"));
  const tolvane::Grid grid{board.child("holder").stageBounds(), PictureTiles::COLUMNS,
                           PictureTiles::ROWS};
  for (int tile = 0; tile < grid.size(); ++tile) {
    const int taps = (PictureTiles::PICTURES - board.tiles().shown[tile]) % PictureTiles::PICTURES;
    for (int i = 0; i < taps; ++i) player.tapAt(grid.rectOf(grid.cell(tile)).center());
  }
}

void solve(Player& player) {
  player.open(3);
  player.tap("note");
  player.select("ItemNote4");
  player.tap("noteCloseup/note");
  player.open(1);

  player.open(2);
  player.tap("btn");
  player.dial("game/num", 1, "4735");
  player.wait(1.1s);

  player.open(4);
  player.tap("mc");
  turnTiles(player);
  player.wait(2.1s);
  player.tap("ruler");

  player.open(5);
  player.use("ItemRuler4", "book");
  player.tap("ruler");

  player.open(2);
  player.use("ItemBrokenRuler4", "btn");
  player.tap("btn");

  player.open(7);
  player.use("ItemKey4", "btn");
  player.waitFor("doorOpen");
  player.tap("doorOpen");
}

const Solution solution(4, solve);

}  // namespace
}  // namespace play
