// The alarm's wiring: where the device's current runs as the tiles lie now.
#pragma once

#include <string_view>
#include <vector>

#include "tolvane/puzzles/grid.h"

namespace tolvane::room17 {

/// The sides by which a tile's wires leave it, as steps to the neighbouring cells.
using Ends = std::vector<Cell>;

/// The sides named by the letters N, E, S and W, turned clockwise by quarters.
Ends endsOf(std::string_view sides, int quarterTurns);

struct Wiring {
  static constexpr Grid BOARD{{0, 0, 5, 4}, 5, 4};
  /// The device joins the left side of this tile.
  static constexpr Cell FEED{0, 1};
  /// The two locks join the right sides of these.
  static constexpr std::array<Cell, 2> LOCKS{{{4, 0}, {4, 2}}};

  std::vector<Ends> tiles;  ///< Row by row. A tile that is turning joins nothing.

  /// Which tiles the current reaches, row by row.
  std::vector<bool> live() const;
  bool reaches(int lock) const;
  /// The wire end of `cell` at `side` meets no wire, nor the feed or a lock.
  bool loose(Cell cell, Cell side) const;
  /// No wire end is loose.
  bool closed() const;
};

}  // namespace tolvane::room17
