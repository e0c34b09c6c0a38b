// The lock of the chest: seven pieces slide about until the heart lies in its pocket.
#pragma once

#include <array>

#include "tolvane/puzzles/grid.h"
#include "tolvane/views.h"

namespace tolvane::room20 {

/// The rules. Pieces are counted from 0, and stand at the top left cell of their 2 x 2 box.
struct SafeBoard {
  static constexpr Grid GRID{{166, 161, 480, 360}, 8, 6};
  static constexpr int PIECES = 7;
  static constexpr int HEART = 2;
  static constexpr Cell POCKET{5, 4};

  std::array<Cell, PIECES> itemPosition{{{1, 0}, {1, 1}, {1, 4}, {3, 0}, {3, 2}, {5, 0}, {5, 1}}};

  /// Whether the piece could stand there, clear of the walls and of the other pieces.
  bool fits(int piece, Cell anchor) const;
  /// The same for a corner that may lie between cells.
  bool canMoveTo(int piece, Point corner) const;
  /// How far the piece gets from `corner`: first sideways, and then up or down.
  Point slide(int piece, Point corner, Point by) const;
  bool solved() const { return itemPosition[HEART] == POCKET; }

  auto operator<=>(const SafeBoard&) const = default;
};

/// Works the pieces and the reset button of `panel`. The chest drawn smaller elsewhere, in each of
/// `miniatures` (views that hold the same "item" pieces), shows the pieces where they were left.
class SafePuzzle {
 public:
  SafePuzzle(View& panel, Views miniatures, Action opened);
  SafePuzzle(const SafePuzzle&) = delete;
  SafePuzzle& operator=(const SafePuzzle&) = delete;

 private:
  View& item(int piece) const { return panel_.child("item", piece + 1); }
  void drop(int piece);
  void showBoard() const;

  View& panel_;
  Views miniatures_;
  Action opened_;
  SafeBoard board_;
};

}  // namespace tolvane::room20
