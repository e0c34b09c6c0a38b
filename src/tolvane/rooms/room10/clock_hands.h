// The grandfather clock, whose two hands each turn the other.
#pragma once

#include "tolvane/closeup.h"

namespace tolvane::room10 {

/// The rules, in degrees clockwise from three o'clock.
struct ClockHands {
  enum class Hand { Minutes, Hours };

  /// 8:10, when both trains leave by the tickets in the chest's lid.
  static constexpr double MINUTES_TARGET = 330;
  static constexpr double HOURS_TARGET = 155;

  double minutes = 0;
  double hours = 0;

  /// Turns that hand alone.
  void point(Hand hand, double angle);
  /// Whichever way it goes, the minute hand turns the hour hand back by a quarter as much, and the
  /// hour hand turns the minute hand on.
  void drag(Hand hand, double angle);
  bool solved() const;
};

class CloseupRoom10_7 : public CloseupOf<10, 7> {
 public:
  CloseupRoom10_7();

 private:
  void hookHand(View& view, ClockHands::Hand hand);
  void showHands() const;
  void letGo();
  void dropRings();

  ClockHands hands_;
};

}  // namespace tolvane::room10
