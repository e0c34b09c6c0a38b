// The one clock behind timers, tweens and frame ticks.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/owner.h"
#include "engine/signal.h"

namespace engine {

/// A running tween.
struct Animation : Subscription {
  std::int64_t startTick = 0;
  Seconds duration{};
  Ease ease = Ease::Linear;
  std::function<void(double)> update;
  Action done;

  /// Jumps to the end and runs the completion call.
  void finish();
};

/// Moves in whole ticks. Each tick runs the timers that are due, then the tweens, then `ticked`.
class Clock {
 public:
  static constexpr int TICKS_PER_SECOND = 60;
  static constexpr Seconds TICK{1.0 / TICKS_PER_SECOND};

  Signal<> ticked;

  /// Time since the run began.
  Seconds now() const { return Seconds(static_cast<double>(ticks_) / TICKS_PER_SECOND); }
  std::int64_t milliseconds() const { return ticks_ * 1000 / TICKS_PER_SECOND; }

  /// Runs the ticks that fit into `elapsed`, and keeps the remainder for the next call.
  void advance(Seconds elapsed);
  Seconds untilNextTick() const { return TICK - remainder_; }

  // Most callers use the shorter forms of these on `Owner`.
  Connection after(Lifetime owner, Seconds delay, Action action);
  Connection every(Lifetime owner, Seconds period, Action action);
  std::shared_ptr<Animation> animate(Lifetime owner, Seconds duration, Ease ease,
                                     std::function<void(double)> update, Action done);

 private:
  struct Timer : Subscription {
    Action action;
    std::int64_t periodTicks = 0;  ///< 0 for a single call.
  };

  Connection schedule(std::int64_t delayTicks, Timer timer);
  void tick();
  void runTimers();
  void runAnimations();

  std::int64_t ticks_ = 0;
  Seconds remainder_{};
  std::multimap<std::int64_t, std::shared_ptr<Timer>> timers_;  ///< By the tick they fall due.
  std::vector<std::shared_ptr<Animation>> animations_;
};

}  // namespace engine
