// The GPS's search: a running cursor must be caught in four zones, each narrower than the last.
#pragma once

#include <array>

#include "tolvane/views.h"

namespace tolvane::room18 {

struct TimingRun {
  static constexpr int LEVELS = 4;
  /// Places of the cursor's left edge.
  static constexpr double START = -51;
  static constexpr double END = 550;
  static constexpr double SPEED = 100;
  /// In the order of a mark's frames.
  enum Mark { NEUTRAL = 1, PASSED, MISSED };

  Rect cursor;
  std::array<Rect, LEVELS> zones{};
  int curLevel = 1;
  std::array<Mark, LEVELS> marks{NEUTRAL, NEUTRAL, NEUTRAL, NEUTRAL};

  void advance(Seconds time);
  /// Whether a press now would catch the cursor: its centre lies strictly inside the current zone.
  bool inBeam() const;
  void press();
  bool completed() const { return marks.back() == PASSED; }

 private:
  void miss();
};

class TimingBar {
 public:
  /// Both screens hold "dot" (with "dot/locked", lit while a press would catch it), "p1" to "p4"
  /// and "c1" to "c4"; the first has "btn" too, with "btn/ready", lit at the same time.
  /// `completed` runs once.
  TimingBar(View& screen, View& miniature, Action completed);
  TimingBar(const TimingBar&) = delete;

  void startPuzzle();

 private:
  void onFrame();
  void onCursorClick();
  void draw() const;

  TimingRun run_;
  Views screens_;
  View& btn_;
  Connection ticks_;
  Action completed_;
};

}  // namespace tolvane::room18
