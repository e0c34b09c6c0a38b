/*
 * Keeps a sliding puzzle in which a tapped block moves to the one empty slot if it touches it. The
 * rules work on slot numbers alone, and showBlocks turns these into positions for the close-up and
 * for the small copy in the room. A solved puzzle stops taking taps and opens the bag.
 */
#include "tolvane/rooms/room15/bag_lock.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace tolvane::room15 {
namespace {

/// Two slots touch when they lie in the same column or in neighbouring ones.
constexpr BagBlocks::Slots COLUMN_OF_SLOT{0, 1, 2, 3, 1, 2};

}  // namespace

int BagBlocks::slotOf(int block) const {
  return static_cast<int>(std::ranges::find(slots, block) - slots.begin());
}

// At the start the empty slot is 4, in column 1. Block 2 in slot 0, column 0, can move there, but
// block 3 in slot 3, column 3, is two columns away and stays.
void BagBlocks::move(int block) {
  const int from = slotOf(block);
  const int to = slotOf(EMPTY);
  if (std::abs(COLUMN_OF_SLOT.at(from) - COLUMN_OF_SLOT.at(to)) <= 1)
    std::swap(slots.at(from), slots.at(to));
}

CloseupRoom15_9::CloseupRoom15_9() {
  for (int block = 1; block <= BagBlocks::BLOCKS; ++block) {
    // The positions must be read before showBlocks moves the blocks to their starting slots. Index
    // 0 has no block to read from and keeps the point given in the header.
    positions_.at(block) = child("b", block).position();  // Block k is drawn in slot k.
    child("b", block).onTap([this, block] { tapBlock(block); });
  }
  showBlocks();
}

void CloseupRoom15_9::tapBlock(int block) {
  blocks_.move(block);
  showBlocks();
  FXSounds::doPlay("RopeCombine");
  if (!blocks_.solved()) return;

  const Views blocks = numbered("b", 1, BagBlocks::BLOCKS);
  // Taps end at once, so the solved order cannot be disturbed during the half second before the
  // bag opens.
  blocks.unhook();
  after(0.5s, [this, blocks] {
    (blocks + here("shadow") + mirrored("bag")).hide();
    (here("open") + inScene("bagOpen")).show();
    FXSounds::doPlay("Unlock");
  });
}

void CloseupRoom15_9::showBlocks() const {
  for (int block = 1; block <= BagBlocks::BLOCKS; ++block) {
    const Point position = positions_.at(blocks_.slotOf(block));
    child("b", block).moveTo(position);
    room().child("bag/b", block).moveTo(position);
  }
}

}  // namespace tolvane::room15
