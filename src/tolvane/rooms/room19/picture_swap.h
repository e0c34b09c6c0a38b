// The phone's lock screen: a picture in fifteen squares, any two of which can change places.
#pragma once

#include <algorithm>
#include <array>

#include "tolvane/engine_names.h"

namespace tolvane::room19 {

/// The rules. Places and slices are both numbered from 1, column by column.
struct PictureSwap {
  static constexpr int COLUMNS = 5;
  static constexpr int ROWS = 3;

  std::array<int, std::size_t{COLUMNS} * ROWS> slices{8, 5,  15, 3, 7, 6, 13, 14,
                                                      2, 10, 11, 4, 9, 1, 12};

  int sliceAt(int place) const { return slices.at(place - 1); }
  void exchange(int a, int b) { std::swap(slices.at(a - 1), slices.at(b - 1)); }
  bool solved() const { return std::ranges::is_sorted(slices); }
};

/// Cuts up the child "picture" of `zone`. Each square is named "Part" + the slice that it shows.
void addPictureSwap(View& zone, Action solved);

}  // namespace tolvane::room19
