// The rules of the dolls' house board: blocks slide along their lanes until the dynamite gets out.
#pragma once

#include <compare>
#include <vector>

#include "tolvane/puzzles/grid.h"

namespace tolvane::room3 {

struct SlidingBlocks {
  static constexpr Grid GRID{{0, 0, 480, 480}, 6, 6};
  static constexpr Cell EXIT{5, 2};
  static constexpr Cell ACROSS{1, 0};
  static constexpr Cell DOWN{0, 1};

  struct Block {
    Cell axis;
    int length = 0;
    Cell cell;  ///< Its top left one.
    bool dynamite = false;

    bool covers(Cell other) const;
    auto operator<=>(const Block&) const = default;
  };

  /// The first and the last cell that a block's top left corner can slide to.
  struct Lane {
    Cell first;
    Cell last;
  };

  std::vector<Block> blocks;

  static SlidingBlocks level();

  Lane laneOf(int block) const;
  bool solved() const;
  auto operator<=>(const SlidingBlocks&) const = default;

 private:
  bool vacant(Cell cell) const;
};

}  // namespace tolvane::room3
