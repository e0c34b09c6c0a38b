/*
 * Checks room 13's line puzzle both as a model and as drawn on screen, then the ladder, the dials
 * and the lock that opens the totem. Lines are named by pairs of node indices counted from 0,
 * whereas the studs on screen count from 1, so node 6 is stud7. A line that does not fit is drawn
 * briefly and then goes again, which is why many checks are made once at once and once after a
 * wait.
 */
#include "play/solutions/room13.h"

#include "game/game_test.h"

namespace play::room13 {
namespace {

using tolvane::room13::Line;
using tolvane::room13::LinePuzzle;

class Room13Test : public GameTest {
 protected:
  void SetUp() override { enter(13); }

  LinePuzzle openBox() {
    open(1);
    tap("boxBtn");
    sounds();
    return tolvane::room13::readPuzzle(view("boxPuzzle/cont"));
  }

  // Counts what is on show, including a misfit that is about to go, so it can exceed the number of
  // lines that stay.
  static int linesDrawn() {
    return static_cast<int>(std::ranges::count_if(
        view("boxPuzzle/cont").children(), [](const auto& v) { return v->name() == "line"; }));
  }

  // Ends with ItemDials13 and ItemWhiteDial13 both in the inventory and closeup 5 open, leaving
  // each test to choose the order in which they are fitted.
  void reachLock() {
    takeKnife(*this);
    mendLadder(*this);
    emptyLoft(*this);
    open(5);
  }
};

TEST_F(Room13Test, TheBoardTakes21LinesAtMostAndCarelessDrawingEndsShort) {
  const LinePuzzle empty = openBox();
  EXPECT_EQ(mostLines(empty).size(), 21);
  for (const Point& a : empty.nodes) {
    for (const Point& b : empty.nodes) {
      // With studs at least two reaches apart, no point lies inside the reach of two of them.
      // Addresses are compared, not positions, so two studs on the same spot would fail instead of
      // being skipped.
      EXPECT_TRUE(&a == &b || distance(a, b) >= 2 * LinePuzzle::REACH);
    }
  }

  // Shortest or longest first, level or upright first, from the top or from the left.
  const std::vector<std::function<double(const engine::Rect&)>> habits{
      [](auto& r) { return r.width + r.height; },
      [](auto& r) { return -r.width - r.height; },
      [](auto& r) { return r.height; },
      [](auto& r) { return r.width; },
      [](auto& r) { return r.y; },
      [](auto& r) { return r.x; }};
  for (const auto& habit : habits) {
    auto order = grooves(empty);
    // Lines that a habit ranks alike keep the order of grooves(), which makes each result
    // repeatable.
    std::ranges::stable_sort(order, {}, [&](Line line) { return habit(empty.boundsOf(line)); });
    LinePuzzle puzzle = empty;
    for (const Line line : order) {
      // Greedy: a line once drawn is never lifted. Each habit must therefore end below the 21 that
      // a full search finds.
      if (!puzzle.obstructed(line)) puzzle.lines.insert(line);
    }
    EXPECT_LT(puzzle.lines.size(), 21) << "habit " << &habit - habits.data();
  }
}

TEST_F(Room13Test, LinesToggleAndThoseThatDoNotFitGoAgain) {
  openBox();
  struct Step {
    const char* what;
    Line line;
    int atOnce;
    int later;
  };
  // The steps build on one another. {6, 7} stays, so {3, 11} across it makes two lines for a
  // moment and then one; once {6, 7} is lifted, {3, 11} fits and stays.
  for (const auto& [what, line, atOnce, later] : {Step{"one stud twice", {0, 0}, 0, 0},
                                                  {"not aligned", {0, 6}, 0, 0},
                                                  {"over a stud", {0, 2}, 1, 0},
                                                  {"level", {6, 7}, 1, 1},
                                                  {"across it", {3, 11}, 2, 1},
                                                  {"lifted", {6, 7}, 0, 0},
                                                  {"upright", {3, 11}, 1, 1}}) {
    SCOPED_TRACE(what);
    join(*this, line);
    EXPECT_EQ(linesDrawn(), atOnce);
    wait(0.3s);
    EXPECT_EQ(linesDrawn(), later);
    EXPECT_THAT(sounds(), ElementsAre("Buttons", "Buttons"));
  }

  tap("boxPuzzle/cont/stud1");
  back();
  EXPECT_EQ(closeup(), 1);
  tap("boxBtn");
  // The chosen stud stays marked while the box is closed, so the next stud tapped completes the
  // line.
  EXPECT_EQ(view("boxPuzzle/cont/stud1").tint().g, 2);
  // Pressed 55 off the stud's middle, to show that it need not be hit exactly. The new line joins
  // the one left over from the steps, which makes two.
  tapAt(view("boxPuzzle/cont/stud2").localToStage({0, 55}));
  EXPECT_EQ(linesDrawn(), 2);
  EXPECT_EQ(view("boxPuzzle/cont/stud1").tint().g, 1);
}

TEST_F(Room13Test, TheBoxOnTheTableAndInTheSceneShowsTheReedsWhereTheyLie) {
  openBox();
  // The same box twice, in the closeup and in the scene; both must follow the puzzle.
  const std::vector<View*> boxes{&view("boxClosed"), &room().child("boxClosed")};
  const auto reeds = [](const View& box) {
    std::vector<engine::Rect> found;
    for (const auto& child : box.children())
      if (child->name() == "line") found.push_back(child->bounds());
    return found;
  };
  join(*this, {6, 7});
  wait(0.3s);
  join(*this, {3, 11});  // Across the first, so it goes again.
  for (const View* box : boxes) EXPECT_EQ(reeds(*box).size(), 2);
  wait(0.3s);
  for (const View* box : boxes) {
    const auto lying = reeds(*box);
    ASSERT_EQ(lying.size(), 1);
    const Point a = box->child("stud7").bounds().center();
    const Point b = box->child("stud8").bounds().center();
    EXPECT_NEAR(lying[0].center().x, (a.x + b.x) / 2, 0.1);
    EXPECT_NEAR(lying[0].center().y, (a.y + b.y) / 2, 0.1);
    // The two studs are level, so the reed's width is its length. It is measured against the studs
    // of the same box, whatever the scale of that box.
    EXPECT_NEAR(lying[0].width, distance(a, b), 0.5);
  }
  join(*this, {6, 7});
  for (const View* box : boxes) EXPECT_THAT(reeds(*box), IsEmpty());
}

TEST_F(Room13Test, ACrossingLineNeverCountsAndTheBoxOpensOnce) {
  auto lines = mostLines(openBox());
  // Holds back one of the 21 lines, leaving the board a single line short.
  const Line last = lines.extract(lines.begin()).value();
  for (const Line line : lines) join(*this, line);
  wait(0.15s);
  join(*this, {0, 2});  // Still there when the twentieth line has the lines counted.
  wait(1s);
  EXPECT_FALSE(canReach("boxPuzzle/knife"));

  // Odd on purpose: on, off and on again still ends with the line drawn if the board takes all
  // three, and the opening must sound once either way.
  for (int toggles = 0; toggles < 3; ++toggles) join(*this, last);
  back();
  wait(1s);
  EXPECT_EQ(std::ranges::count(sounds(), "WoodStump"), 1);
  EXPECT_TRUE(inScene("knife") && !inScene("boxClosed"));
}

TEST_F(Room13Test, TheFloorKeepsItsHotspotUntilItIsBare) {
  for (const auto& [first, second] : {std::pair{"dials", "ladder"}, {"ladder", "dials"}}) {
    // Enters again so that the second order also starts with both things on the floor.
    enter(13);
    open(2);
    tap(first);
    EXPECT_TRUE(inScene("closeup_btn_2"));
    tap(second);
    EXPECT_FALSE(inScene("closeup_btn_2") || inScene("dialsGround") || inScene("ladder"));
  }
}

TEST_F(Room13Test, NothingGivesWayToTheWrongItem) {
  open(7);
  EXPECT_FALSE(canReach("rope"));
  mendLadder(*this);
  expectRefused(8, "ItemLadder13", "doorBtn");
  expectRefused(5, "ItemLadder13", "dialsBtn");
  expectRefused(3, "ItemDials13", "ladderBtn");

  // The refusal just before leaves closeup 3 open, so the ladder goes in there.
  use("ItemLadder13", "ladderBtn");
  sounds();
  tap("ladderBtn");
  EXPECT_THAT(sounds(), ElementsAre("Click", "Click"));
  EXPECT_FALSE(canReach("blade") || canReach("whiteDial"));
  back();
  EXPECT_EQ(closeup(), 0);
  expectRefused(4, "ItemDials13", "cocoBtn");
}

TEST_F(Room13Test, TheLockStaysShutWithoutTheWhiteDial) {
  mendLadder(*this);
  open(5);
  use("ItemDials13", "dialsBtn");
  setDials(*this);
  // Twice the second in which the complete lock opens in the tests below.
  wait(2s);
  EXPECT_TRUE(inScene("closed"));
}

TEST_F(Room13Test, NoDialTurnsOnOnceTheLockIsSolved) {
  reachLock();
  use("ItemWhiteDial13", "dialsBtn");
  use("ItemDials13", "dialsBtn");
  setDials(*this);
  const View& blue = view("blueDial");
  tap(blue);  // Finishes the turn that solves the lock.
  tap("redDial");
  wait(1s);
  EXPECT_EQ(blue.rotation(), -90);
  // No closeup is open any more, though nobody went back: solving the lock closes its own.
  EXPECT_EQ(closeup(), 0);
  EXPECT_TRUE(inScene("rope") && !inScene("closed"));
  open(5);
  EXPECT_EQ(view("redDial").rotation(), 90);
}

TEST_F(Room13Test, TheOpeningTotemLeavesAnotherCloseupAlone) {
  reachLock();
  use("ItemDials13", "dialsBtn");
  use("ItemWhiteDial13", "dialsBtn");
  setDials(*this);
  // Leaves before the lock's delay has run out. The closing that follows must apply only to
  // closeup 5, not to whatever is open by then.
  open(7);
  wait(1s);
  EXPECT_EQ(closeup(), 7);
  EXPECT_TRUE(canReach("rope"));
}

}  // namespace
}  // namespace play::room13
