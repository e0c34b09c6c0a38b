// The box inside the typewriter, whose three knobs turn an eighth at a time.
#pragma once

#include <array>

#include "tolvane/views.h"

namespace tolvane::room20 {

/// The rules, in degrees clockwise. A knob half a turn from its target counts as on it.
struct Knobs {
  static constexpr int COUNT = 3;
  /// As the ruler, the dart and the snowboard lie in the case of keepsakes.
  static constexpr std::array<int, COUNT> CODE{135, 45, 90};

  std::array<int, COUNT> rotations{};

  void turn(int knob) { rotations.at(knob) = (rotations.at(knob) + 45) % 360; }
  bool solved() const {
    return std::ranges::equal(rotations, CODE, {}, [](int angle) { return angle % 180; });
  }
};

/// Works the knobs of `zoomIn`, and keeps those of `miniature` in step.
class BoxPuzzle {
 public:
  BoxPuzzle(View& zoomIn, View& miniature, Action opened);
  BoxPuzzle(const BoxPuzzle&) = delete;
  BoxPuzzle& operator=(const BoxPuzzle&) = delete;

 private:
  void turn(int knob);

  View& zoomIn_;
  View& miniature_;
  Action opened_;
  Knobs knobs_;
};

}  // namespace tolvane::room20
