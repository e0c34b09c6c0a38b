// The hatch under the mat: nine tiles are carried from the left tray to their places on the right.
#pragma once

#include <array>

#include "tolvane/puzzles/grid.h"
#include "tolvane/views.h"

namespace tolvane::room18 {

struct TileTrays {
  static constexpr int TILES = 9;
  static constexpr Grid LEFT{{28, 77, 384, 384}, 3, 3};
  static constexpr Grid RIGHT{{442, 77, 384, 384}, 3, 3};

  /// The cell that each tile stands on.
  std::array<Rect, TILES> places{};

  static TileTrays start();

  /// Moves the tile to the cell under `centre`, unless that is on or close to another tile.
  void drop(int tile, const Grid& tray, Point centre);
  /// In reading order on the right tray, as the GPS's last screen shows them.
  bool solved() const;
};

class TileTransfer {
 public:
  /// The board and its miniatures hold the tiles "b1" to "b9"; the board has "leftBack" and
  /// "rightBack" too. `solved` runs once.
  TileTransfer(View& board, const Views& miniatures, Action solved);
  TileTransfer(const TileTransfer&) = delete;

 private:
  void onPieceDown(int tile) const;
  void onPieceMove(int tile, Point pointer) const;
  void onPieceUp(int tile);
  void draw() const;

  TileTrays trays_ = TileTrays::start();
  View& board_;
  Views tiles_;
  Views boards_;
  Action solved_;
};

}  // namespace tolvane::room18
