/*
 * Turns elapsed time into whole ticks and runs timers and tweens on them. `advance` collects time
 * and calls `tick` for each sixtieth of a second; callbacks run inside that call and may add
 * timers or tweens while the clock is working through its own.
 */
#include "engine/clock.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Absorbs the rounding in sums of sixtieths.
constexpr double SLACK = 1e-6;

// Rounds up to whole ticks: 0.04 s is 2.4 ticks and gives 3. The minimum of 1 puts a zero delay on
// the next tick, so a timer that keeps setting new ones cannot hold `runTimers` in its loop.
std::int64_t ticksIn(Seconds span) {
  constexpr double NEVER = 1e15;
  return static_cast<std::int64_t>(std::clamp(std::ceil(span / Clock::TICK - SLACK), 1.0, NEVER));
}

}  // namespace

void Animation::finish() {
  if (!live()) return;
  // Set before the callbacks run, so they find the tween already over.
  cancelled = true;
  update(1);
  if (done) done();
}

void Clock::advance(Seconds elapsed) {
  remainder_ += elapsed;
  // The slack lets a tick run a hair early, which can leave the remainder slightly below zero; the
  // next call evens that out.
  while (remainder_ / TICK > 1 - SLACK) {
    remainder_ -= TICK;
    tick();
  }
}

Connection Clock::after(Lifetime owner, Seconds delay, Action action) {
  return schedule(ticksIn(delay), {{std::move(owner)}, std::move(action)});
}

Connection Clock::every(Lifetime owner, Seconds period, Action action) {
  return schedule(ticksIn(period), {{std::move(owner)}, std::move(action), ticksIn(period)});
}

std::shared_ptr<Animation> Clock::animate(Lifetime owner, Seconds duration, Ease ease,
                                          std::function<void(double)> update, Action done) {
  return animations_.emplace_back(std::make_shared<Animation>(
      Animation{{std::move(owner)}, ticks_, duration, ease, std::move(update), std::move(done)}));
}

Connection Clock::schedule(std::int64_t delayTicks, Timer timer) {
  const auto entry =
      timers_.emplace(ticks_ + delayTicks, std::make_shared<Timer>(std::move(timer)));
  return Connection(entry->second);
}

void Clock::tick() {
  const Dispatch dispatch;
  ++ticks_;
  runTimers();
  runAnimations();
  ticked.emit();
}

void Clock::runTimers() {
  while (!timers_.empty() && timers_.begin()->first <= ticks_) {
    // Taken out of the map before its action runs, so the action may add timers freely; the local
    // pointer keeps this one alive meanwhile.
    const auto timer = std::move(timers_.extract(timers_.begin()).mapped());
    if (!timer->live()) continue;
    if (timer->periodTicks > 0) {
      // Back in the map before the action, under the same object, so a connection to it still
      // reaches the repeating timer.
      timers_.emplace(ticks_ + timer->periodTicks, timer);
    } else {
      timer->cancelled = true;
    }
    timer->action();
  }
}

void Clock::runAnimations() {
  // A copy, because a callback may start a tween and make the vector reallocate.
  const auto running = animations_;
  for (const auto& animation : running) {
    const std::int64_t age = ticks_ - animation->startTick;
    // A tween started earlier in this same tick has age 0 and gets its first update on the next
    // one.
    if (!animation->live() || age == 0) continue;
    // A zero duration counts as one tick, so it ends here and never reaches the division below.
    if (age >= ticksIn(animation->duration)) {
      animation->finish();
    } else {
      animation->update(eased(animation->ease, TICK * age / animation->duration));
    }
  }
  std::erase_if(animations_, [](const auto& animation) { return !animation->live(); });
}

}  // namespace engine
