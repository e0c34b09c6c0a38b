/*
 * Drives the stage with presses, moves and releases and checks which views hear of them. `square`
 * makes views that note their name when tapped, and `gesture` returns the notes of one press, move
 * and release and empties the list, so each expectation sees its own gesture only. Views overlap
 * at the stage's corner on purpose, so that order, visibility and removal decide who is hit.
 */
#include "engine/engine_fixture.h"

namespace engine {
namespace {

class PointerTest : public EngineFixture {
 protected:
  /// A square of 100 that notes its taps.
  View& square(View& parent, const std::string& name, Point position = {}) {
    View& view = parent.make<Image>(Color{}, Rect{0, 0, 100, 100});
    view.moveTo(position);
    view.onTap(note(name));
    return view;
  }

  std::vector<std::string> gesture(Point from, Point to) {
    stage.press(from);
    stage.move(to);
    stage.release();
    return std::exchange(notes, {});
  }
  std::vector<std::string> tap(Point at) { return gesture(at, at); }
};

TEST_F(PointerTest, TheTopmostReachableViewGetsTheTapAndItBubbles) {
  square(stage, "beneath");
  View& parent = square(stage, "parent");
  View& top = square(parent, "top");
  EXPECT_THAT(tap({5, 5}), ElementsAre("top", "parent"));

  top.setAlpha(0);
  // A transparent view is still hit, unlike a hidden one below.
  EXPECT_THAT(tap({5, 5}), ElementsAre("top", "parent"));
  top.unhook();
  // Without listeners the top view notes nothing, but the tap still reaches its parent.
  EXPECT_THAT(tap({5, 5}), ElementsAre("parent"));
  parent.setTakesInput(false);
  // Switching off input on the parent takes its child out as well, and the tap falls through to
  // the view beneath.
  EXPECT_THAT(tap({5, 5}), ElementsAre("beneath"));
  parent.setTakesInput(true);
  parent.hide();
  EXPECT_THAT(tap({5, 5}), ElementsAre("beneath"));

  square(stage.overlay(), "alert");
  square(stage, "later");
  // The overlay lies above the stage, even above a view that was added to the stage later.
  EXPECT_THAT(tap({5, 5}), ElementsAre("alert"));
}

TEST_F(PointerTest, TurnedAndMirroredViewsAreHitWhereTheyShow) {
  View& parent = stage.make();
  parent.moveTo({300, 300});
  parent.setRotation(90);
  // The scale spreads the square over x −200 to 0 and y 0 to 100. Turned by 90° around (300, 300)
  // it covers x 200 to 300 and y 100 to 300. So (250, 120) hits and (250, 320) misses, though
  // without the mirroring it would be the other way round.
  square(parent, "square").setScale(-2, 1);
  EXPECT_THAT(tap({250, 120}), ElementsAre("square"));
  EXPECT_THAT(tap({250, 320}), IsEmpty());
}

TEST_F(PointerTest, ATapNeedsItsPressAndReleaseOnTheSameView) {
  View& left = square(stage, "left");
  square(stage, "right", {100, 0}).onRelease(note("released"));
  EXPECT_THAT(gesture({5, 5}, {105, 5}), ElementsAre("released"));

  // The press puts a new square on top at the same place, so the release lands on that one and
  // neither view has both halves of a tap.
  left.onPress([this] { square(stage, "opened by the press"); });
  EXPECT_THAT(tap({5, 5}), IsEmpty());
}

TEST_F(PointerTest, AListenerRemovedOrAddedDuringADispatchDoesNotFire) {
  View& parent = square(stage, "parent");
  View& view = square(parent, "first");
  // Runs after the listener from `square`, which has already noted "first". The one that is
  // unhooked and the one that is added both stay silent in this dispatch, yet the tap goes on to
  // the parent.
  view.onTap([&] {
    view.unhook();
    view.onTap(note("added"));
  });
  view.onTap(note("removed"));
  EXPECT_THAT(tap({5, 5}), ElementsAre("first", "parent"));

  // Runs after "added", the only listener left from the first tap. Removing the parent stops the
  // bubbling, so "parent" is not noted.
  view.onTap([&] { parent.remove(); });
  EXPECT_THAT(tap({5, 5}), ElementsAre("added"));
}

TEST_F(PointerTest, ADragFollowsOverTheWholeStageAndEndsOnce) {
  View& view = square(stage, "tap");
  Point moved;
  // Adds up the steps, to show at the end that together they make the whole way.
  view.onDrag({.move = [&](const Drag& drag) { moved = moved + drag.step(); },
               .end =
                   [this](const Drag& drag) {
                     notes.emplace_back(drag.interrupted ? "interrupted" : "dropped");
                   }});
  // The release is far outside the view, so the drag ends there but no tap is noted.
  EXPECT_THAT(gesture({5, 5}, {505, 305}), ElementsAre("dropped"));

  for (const bool leaves : {true, false}) {
    stage.press({5, 5});
    // Either way the drag ends at once as interrupted, and the move and release that follow must
    // not report a second end.
    leaves ? stage.leave() : stage.deactivate();
    stage.move({6, 6});
    stage.release();
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("interrupted"));
  }

  stage.press({5, 5});
  view.remove();
  EXPECT_THAT(gesture({5, 5}, {9, 9}), IsEmpty());
  // Only the first drag counted, from (5, 5) to (505, 305). Moves after an interruption or after
  // the view's removal added nothing.
  EXPECT_EQ(moved, (Point{500, 300}));
}

}  // namespace
}  // namespace engine
