// Room 4: the drawer, the tile board, the ruler, the apple and the door.
#include "play/solution.h"
#include "tolvane/rooms/room4/shuffle_game.h"

namespace play {
namespace {

using tolvane::room4::PictureTiles;
using tolvane::room4::ShuffleGame;

// Plays room 4, where each find opens the next thing: the tiles give up the ruler, the book breaks
// it, the broken ruler cuts the apple, and the key from the apple unlocks the door. turnTiles
// works from the pictures the tiles show at that moment, so it needs the tile board in view.
void turnTiles(Player& player) {
  const auto& board = dynamic_cast<const ShuffleGame&>(Player::view("game"));
  // The grid is laid over the holder's bounds on the stage, so the centres of its cells are stage
  // points, as tapAt needs.
  const tolvane::Grid grid{board.child("holder").stageBounds(), PictureTiles::COLUMNS,
                           PictureTiles::ROWS};
  for (int tile = 0; tile < grid.size(); ++tile) {
    // Counts on one tap advancing a tile by one picture, and brings each tile round to picture 0.
    // Were there 4 pictures, a tile showing 3 would get 1 tap; the remainder makes it 0 taps, not
    // 4, for a tile that shows 0 already.
    const int taps = (PictureTiles::PICTURES - board.tiles().shown[tile]) % PictureTiles::PICTURES;
    for (int i = 0; i < taps; ++i) player.tapAt(grid.rectOf(grid.cell(tile)).center());
  }
}

void solve(Player& player) {
  player.step(
      "read the note", [&] { return player.gotten("ItemNote4"); },
      [&] {
        player.open(3);
        player.tap("note");
        player.select("ItemNote4");
        player.tap("noteCloseup/note");
        player.open(1);
      });

  player.step(
      "open the drawer", [] { return shown(2, "openDrawer"); },
      [&] {
        player.open(2);
        if (!shown(2, "game")) player.tap("btn");
        player.dial("game/num", 1, "4735");
      });

  player.step(
      "turn the tiles", [&] { return shown(4, "mc/bottom") || player.gotten("ItemRuler4"); },
      [&] {
        player.open(4);
        if (!shown(4, "game")) player.tap("mc");
        turnTiles(player);
      });
  player.take("ItemRuler4", 4, "ruler");

  player.useIn(
      "lay the ruler in the book",
      [&] { return shown(5, "ruler") || player.gotten("ItemBrokenRuler4"); }, 5, "ItemRuler4",
      "book");
  player.take("ItemBrokenRuler4", 5, "ruler");

  player.step(
      "cut the apple", [] { return shown(2, "openApple"); },
      [&] {
        player.open(2);
        // "btn" is also the hotspot that brought up the drawer's number lock, so the ruler waits
        // until that lock has gone from the close-up.
        player.waitUntil([] { return !shown(2, "game"); });
        player.use("ItemBrokenRuler4", "btn");
      });
  player.take("ItemKey4", 2, "btn");

  player.useIn(
      "unlock the door", [] { return shown(7, "key"); }, 7, "ItemKey4", "btn");
  player.leave();
}

const Solution solution(4, solve);

}  // namespace
}  // namespace play
