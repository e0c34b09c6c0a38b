// The hope chest and its lock: three sliding sticks that drag one another along.
#pragma once

#include <array>
#include <compare>

#include "tolvane/closeup.h"

namespace tolvane::room10 {

/// The rules. Sticks and positions are numbered from 1.
struct StickLock {
  static constexpr int STICKS = 3;
  static constexpr int POSITIONS = 4;

  std::array<int, STICKS> pos{1, 1, 1};

  /// The sticks coupled to it move as far, or until the end of their slots.
  void move(int stick, int position);
  bool solved() const;
  auto operator<=>(const StickLock&) const = default;
};

class CloseupRoom10_5 : public CloseupOf<10, 5> {
 public:
  CloseupRoom10_5();

 private:
  View& button(int stick, int position) const;
  void move(int stick, int position);
  void gameComplete();

  StickLock lock_;
};

}  // namespace tolvane::room10
