/*
 * Works out occupancy afresh from each block's top left cell, axis and length, so a move only has
 * to change that cell.
 */
#include "tolvane/rooms/room3/sliding_blocks.h"

#include <algorithm>

namespace tolvane::room3 {

SlidingBlocks SlidingBlocks::level() {
  return {{{DOWN, 2, {0, 3}},
           {DOWN, 2, {5, 1}},
           {DOWN, 2, {5, 3}},
           {DOWN, 3, {3, 1}},
           {DOWN, 3, {4, 2}},
           {ACROSS, 3, {3, 0}},
           {ACROSS, 3, {3, 5}},
           {ACROSS, 2, {2, 4}},
           {ACROSS, 3, {0, 2}, true}}};
}

bool SlidingBlocks::Block::covers(Cell other) const {
  for (int k = 0; k < length; ++k) {
    if (cell + axis * k == other) return true;
  }
  return false;
}

bool SlidingBlocks::vacant(Cell cell) const {
  return GRID.contains(cell) &&
         std::ranges::none_of(blocks, [cell](const Block& block) { return block.covers(cell); });
}

// Probes one cell beyond either end until a block or the edge stops it. At the start the first
// block, on {0, 3} and {0, 4}, is held above by the dynamite but finds {0, 5} free, so its lane
// runs from {0, 3} to {0, 4}.
SlidingBlocks::Lane SlidingBlocks::laneOf(int block) const {
  const Block& moving = blocks.at(block);
  Lane lane{moving.cell, moving.cell};
  while (vacant(lane.first - moving.axis)) lane.first = lane.first - moving.axis;
  while (vacant(lane.last + moving.axis * moving.length)) lane.last = lane.last + moving.axis;
  return lane;
}

bool SlidingBlocks::solved() const {
  return std::ranges::any_of(
      blocks, [](const Block& block) { return block.dynamite && block.covers(EXIT); });
}

}  // namespace tolvane::room3
