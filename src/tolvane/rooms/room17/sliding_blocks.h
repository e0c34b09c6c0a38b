// The works of the vault door's lock: blocks that slide about a tray until the master is home.
#pragma once

#include <vector>

#include "tolvane/puzzles/grid.h"

namespace tolvane::room17 {

/// The rules.
struct SlidingBlocks {
  static constexpr int CELL = 128;
  static constexpr Grid TRAY{{0, 0, 5 * CELL, 4 * CELL}, 5, 4};
  static constexpr Cell GOAL{3, 1};

  struct Block {
    Cell corner;
    Cell size;
    bool master = false;

    Rect rect() const;
    auto operator<=>(const Block&) const = default;
  };
  std::vector<Block> blocks;

  /// By how many cells a block can slide in one of the `DIRECTIONS`.
  int freeRun(int block, Cell direction) const;
  bool solved() const;

  auto operator<=>(const SlidingBlocks&) const = default;
};

/// As the children "p1" to "p10" of `pieces` lie now. The master is "p4".
SlidingBlocks layoutOf(const View& pieces);

struct BlockTray {
  View& pieces;
  View& reset;
  Action solved;  ///< Runs once, when the pieces and `reset` have stopped reacting.
};

void hook(BlockTray tray);

}  // namespace tolvane::room17
