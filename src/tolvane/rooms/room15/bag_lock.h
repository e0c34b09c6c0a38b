// The bag's lock: five blocks move among six slots until they show a goldfish.
#pragma once

#include <array>

#include "tolvane/closeup.h"

namespace tolvane::room15 {

/// The rules. Blocks are numbered from 1, and the slots lie like this:
///
///       1 2
///     0     3
///       4 5
struct BagBlocks {
  static constexpr int BLOCKS = 5;
  static constexpr int EMPTY = 0;
  using Slots = std::array<int, BLOCKS + 1>;
  /// As on the bag's tag.
  static constexpr Slots TARGET{EMPTY, 4, 5, 2, 1, 3};

  /// The block in each slot.
  Slots slots{2, 1, 4, 3, EMPTY, 5};

  int slotOf(int block) const;
  /// Moves the block to the empty slot, if its own touches that by a side or a corner.
  void move(int block);
  bool solved() const { return slots == TARGET; }

  auto operator<=>(const BagBlocks&) const = default;
};

class CloseupRoom15_9 : public CloseupOf<15, 9> {
 public:
  CloseupRoom15_9();

 private:
  void tapBlock(int block);
  void showBlocks() const;

  BagBlocks blocks_;
  std::array<Point, BagBlocks::BLOCKS + 1> positions_{{{200, 198}}};
};

}  // namespace tolvane::room15
