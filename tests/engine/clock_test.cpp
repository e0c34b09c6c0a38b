/*
 * Checks timers, tweens and the lifetime of what a view owns by moving the engine's clock by hand,
 * so no test depends on real time. Callbacks put words into the fixture's `notes`, and their order
 * is what most of these tests compare. The last test builds its own engines one after the other to
 * show that neither clock, random numbers nor per-run values carry over.
 */
#include "engine/engine_fixture.h"

namespace engine {
namespace {

using ClockTest = EngineFixture;

TEST_F(ClockTest, TimersRunOnTimeAndInTheOrderTheyWereAskedFor) {
  stage.after(1s, note("a"));
  // "c" is asked for at 0.5 s and falls due at 1 s together with "a" and "b". It was asked for
  // after them, so it runs last.
  stage.after(0.5s, [this] { stage.after(0.5s, note("c")); });
  stage.after(1s, note("b"));
  stage.after(1s, note("cancelled")).cancel();
  const Connection repeating = stage.every(0.4s, note("again"));

  // Stops at 0.999 s: the repeating timer has run at 0.4 s and 0.8 s, and those due at 1 s have
  // not run yet.
  for (int i = 0; i < 999; ++i) wait(1ms);
  EXPECT_THAT(notes, ElementsAre("again", "again"));
  repeating.cancel();
  wait(1ms);
  EXPECT_THAT(notes, ElementsAre("again", "again", "a", "b", "c"));
}

TEST_F(ClockTest, TweensFollowTheirEasing) {
  // The share of 16 covered after a quarter of the time: linear 1/4 is 4, In 0.25² = 1/16 is 1,
  // Out 1 − 0.75² = 7/16 is 7, and InOut 2 × 0.25² = 1/8 is 2.
  for (const auto& [ease, atQuarter] :
       {std::pair{Ease::Linear, 4}, {Ease::In, 1}, {Ease::Out, 7}, {Ease::InOut, 2}}) {
    View& view = stage.make();
    view.tween({.x = 16}, 1s, ease);
    wait(0.25s);
    EXPECT_DOUBLE_EQ(view.x(), atQuarter);
    wait(0.75s);
    EXPECT_EQ(view.x(), 16);
  }
}

TEST_F(ClockTest, ATweenReplacesOnlyOneOfTheSameProperty) {
  View& view = stage.make();
  view.tween({.x = 100}, 1s, Ease::Linear, note("replaced"));
  view.tween({.alpha = 0}, 1s, Ease::Linear, note("faded"));
  wait(0.5s);
  // Starts from where the replaced tween had got to, 50, and needs a full second of its own, so
  // half a second later x is 25. The fade is another property and ends on time at 1 s.
  view.tween({.x = 0}, 1s, Ease::Linear, note("returned"));
  wait(0.5s);
  EXPECT_DOUBLE_EQ(view.x(), 25);
  wait(0.5s);
  EXPECT_THAT(notes, ElementsAre("faded", "returned"));
}

TEST_F(ClockTest, FinishingJumpsToTheEndUnderTheDrawnAngleRuleAndKillingDoesNot) {
  View& view = stage.make();
  std::vector<double> angles;
  for (int quarter = 0; quarter < 4; ++quarter) {
    // Finishing sets the end value and still runs the completion. The angles are kept between −180
    // and 180: 180 + 90 is read back as −90, and the next turn ends at 0.
    view.tween({.rotation = view.rotation() + 90}, 1s, Ease::Out,
               [&] { angles.push_back(view.rotation()); });
    wait(0.1s);
    view.finishTweens();
  }
  view.tween({.y = 10}, 1s, Ease::Linear, note("killed"));
  wait(0.5s);
  // y stays where it was halfway, at 5, and the completion does not run.
  view.killTweens();
  wait(2s);
  EXPECT_THAT(angles, ElementsAre(90, 180, -90, 0));
  EXPECT_DOUBLE_EQ(view.y(), 5);
  EXPECT_THAT(notes, IsEmpty());
}

struct Watched : View, Instance<Watched> {};

TEST_F(ClockTest, AllThatAViewOwnsEndsWhenItsParentIsDroppedButItLivesOutTheDispatch) {
  View& parent = stage.make();
  auto& view = parent.make<Watched>();
  // Asked for first, so it runs first in the tick in which the others are due as well. The view
  // must outlive this callback, which still uses it after its parent is gone, but nothing that it
  // owns may fire any more, not even a timer added now.
  view.after(Clock::TICK, [&] {
    parent.remove();
    EXPECT_EQ(Watched::_instance, &view);
    view.after(Clock::TICK, note("asked for too late"));
  });
  view.after(Clock::TICK, note("timer"));
  view.tween({.x = 1}, Clock::TICK, Ease::Out, note("tween"));
  view.everyTick(note("tick"));
  stage.activated.connect(view, note("listener"));

  wait(1s);
  stage.activate();
  EXPECT_THAT(notes, IsEmpty());
  EXPECT_EQ(Watched::_instance, nullptr);
}

TEST(EngineTest, ANewRunStartsWithNothingLeftOver) {
  std::vector<double> draws;
  for (int run = 0; run < 2; ++run) {
    const Engine engine({.assets = desktop::assetsFolder(), .seed = 5});
    // The counter is raised in each run and has to be back at 0 in the next.
    EXPECT_EQ(perRun<int>()++, 0);
    EXPECT_EQ(Engine::clock().now(), 0s);
    draws.push_back(Engine::random().uniform());
    Engine::clock().advance(1s);
  }
  EXPECT_EQ(draws[0], draws[1]);
}

}  // namespace
}  // namespace engine
