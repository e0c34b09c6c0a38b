// Locks whose wheels, dials or lights each step through a ring of symbols until they show a code.
#pragma once

#include <string>
#include <vector>

#include "tolvane/views.h"

namespace tolvane {

/// The rules, with one character for each wheel.
struct Combination {
  std::string alphabet;
  std::string code;
  std::string setting;

  /// On to the next symbol, from the last to the first. An unknown one becomes the first.
  void turn(int wheel);
  bool solved() const { return setting == code; }
};

constexpr std::string_view DIGITS = "0123456789";

/// A wheel shows the k-th symbol of the alphabet by its frame k if it has frames, and else as the
/// text of itself or of its text fields. It starts as the artwork shows it.
struct WheelLock {
  Views wheels;
  std::string code;
  std::string sound;
  std::string_view alphabet = DIGITS;
  Trigger trigger = Trigger::Tap;
  Views buttons{};              ///< What turns each wheel, if not the wheel itself.
  std::vector<Views> copies{};  ///< Other sets of wheels that show the same.
  Action solved{};              ///< Runs once, when the wheels have stopped reacting.
};

void hook(WheelLock lock);

char symbolOn(const View& wheel, std::string_view alphabet = DIGITS);

}  // namespace tolvane
