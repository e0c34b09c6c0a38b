// The grille's lock: two shoals of three swap sides along a row of seven slots.
#pragma once

#include <array>

#include "tolvane/views.h"

namespace tolvane::room18 {

struct HopRow {
  /// In the order of a slot's frames.
  enum Slot { RIGHTWARD = 1, LEFTWARD, EMPTY };
  static constexpr int SIZE = 7;
  using Slots = std::array<Slot, SIZE>;

  Slots slots{RIGHTWARD, RIGHTWARD, RIGHTWARD, EMPTY, LEFTWARD, LEFTWARD, LEFTWARD};

  /// Steps or jumps the slot's piece ahead into the empty slot, and answers whether it could.
  bool move(int slot);
  bool solved() const;
  auto operator<=>(const HopRow&) const = default;
};

class HopPuzzle {
 public:
  /// The board and its miniatures hold the slots "b1" to "b7". `solved` runs once.
  HopPuzzle(View& board, const Views& miniatures, Action solved);
  HopPuzzle(const HopPuzzle&) = delete;

 private:
  void onPuzzleBtnClick(int slot);
  void onResetClick();
  void draw() const;

  HopRow row_;
  Views rows_;
  Views buttons_;
  Action solved_;
};

}  // namespace tolvane::room18
