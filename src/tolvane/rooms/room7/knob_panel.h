// The back door's lock: a card slot, and nine knobs that turn by rows and columns.
#pragma once

#include <bitset>

#include "tolvane/closeup.h"

namespace tolvane::room7 {

/// The rules. The knobs are numbered row by row, from 0.
class KnobPanel {
 public:
  static constexpr int SIDE = 3;
  static constexpr int KNOBS = SIDE * SIDE;

  /// Toggles the knob, and the others of its row and its column.
  void press(int knob);
  bool isSet(int knob) const { return !unset_.test(knob); }
  bool solved() const { return unset_.none(); }

 private:
  std::bitset<KNOBS> unset_{1 << 2 | 1 << 3 | 1 << 7};
};

class CloseupRoom7_4 : public CloseupOf<7, 4> {
 public:
  CloseupRoom7_4();

 private:
  void pressSlot();
  void pressKnob(int knob);
  void drawKnobs();
  void puzzleComplete();
  void completeCloseup(const Room::StepBack& back);

  View& puzzle_;
  Views knobs_;
  KnobPanel panel_;
};

}  // namespace tolvane::room7
