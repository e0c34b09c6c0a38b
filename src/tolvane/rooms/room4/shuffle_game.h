// The tile board: each tile steps through its part of five pictures, and the first is wanted.
#pragma once

#include <array>
#include <vector>

#include "tolvane/puzzles/grid.h"

namespace tolvane::room4 {

/// The rules.
struct PictureTiles {
  static constexpr int PICTURES = 5;
  static constexpr int COLUMNS = 5;
  static constexpr int ROWS = 3;

  /// Which picture each tile shows, row by row. Picture 0 is the goal.
  std::array<int, std::size_t{COLUMNS} * ROWS> shown{};

  static PictureTiles random();
  void turn(int tile);
  bool solved() const;
};

class ShuffleGame : public View {
 public:
  /// `changed` runs after every turn of a tile, and `complete` a second after the last.
  ShuffleGame(Action changed, Action complete);

  const PictureTiles& tiles() const { return tiles_; }
  /// Has `miniature` show the tiles as they are now, in place of what it held.
  void copyTo(View& miniature) const;

 private:
  void turn(int tile);
  void redrawPart(int tile);

  Action changed_;
  Action complete_;
  View& holder_;
  Grid grid_;
  PictureTiles tiles_ = PictureTiles::random();
  std::vector<std::vector<PicturePtr>> parts_;  ///< By picture, then by tile.
  std::vector<Image*> faces_;
};

}  // namespace tolvane::room4
