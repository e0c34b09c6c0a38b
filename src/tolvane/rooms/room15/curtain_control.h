// The curtain control: a picture to put together, then a card reader and a button.
#pragma once

#include <algorithm>
#include <array>
#include <utility>

#include "tolvane/closeup.h"

namespace tolvane::room15 {

/// The rules. Places and the picture's quarters are both counted from 0, row by row.
struct PictureQuarters {
  std::array<int, 4> quarters{0, 2, 3, 1};

  void swapRow(int row) {
    const int left = 2 * row;
    std::swap(quarters.at(left), quarters.at(left + 1));
  }
  void swapColumn(int column) { std::swap(quarters.at(column), quarters.at(column + 2)); }
  bool solved() const { return std::ranges::is_sorted(quarters); }
};

class CloseupRoom15_2 : public CloseupOf<15, 2> {
 public:
  CloseupRoom15_2();

 private:
  void cutPicture();
  void showPieces() const;
  void swapped();
  void tapReader() const;

  PictureQuarters picture_;
  /// By the quarter that each shows.
  std::array<View*, 4> pieces_{};
};

}  // namespace tolvane::room15
