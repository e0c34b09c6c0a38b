// The picture behind the fire: fifteen tiles that slide about a board of sixteen cells.
#pragma once

#include <array>
#include <vector>

#include "tolvane/puzzles/grid.h"
#include "tolvane/views.h"

namespace tolvane::room16 {

/// The rules. Tiles are numbered from 1.
struct SlideBoard {
  static constexpr int TILES = 15;
  static constexpr int GAP = 0;
  static constexpr Grid GRID{{0, 0, 520, 520}, 4, 4};

  /// What lies in each cell, row by row.
  std::array<int, TILES + 1> cells{};

  Cell cellOf(int tile) const;
  /// Moves a tile into the gap if they share a side, and answers whether they did.
  bool slide(int tile);
  bool operator==(const SlideBoard&) const = default;
};

/// Works a panel whose "buttons" holds the tiles "b1" to "b15" over the board "back". The artwork
/// shows the goal. Each of `frames` gets a thumbnail of the board as it stands.
class SlidePuzzle {
 public:
  SlidePuzzle(const View& panel, const Views& frames, Action solved);
  SlidePuzzle(const SlidePuzzle&) = delete;
  SlidePuzzle& operator=(const SlidePuzzle&) = delete;

 private:
  void slide(int tile);
  void showBoard();

  const View& panel_;
  Views tiles_;
  std::vector<Image*> thumbnails_;
  SlideBoard board_;
  SlideBoard goal_;
  Action solved_;
};

}  // namespace tolvane::room16
