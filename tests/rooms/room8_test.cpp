/*
 * Checks room 8's colour lock, window, valve rings, locker and charge. wayToSolve searches on
 * copies of the rings read from the screen, and solveRings taps the valves it finds, so the tests
 * hold no fixed solution. enterCab and hold skip the puzzles that would otherwise come first.
 * Solving the case or the rings sets off a delayed change, so the tests wait for it, and some step
 * away before it is due.
 */
#include "game/game_test.h"
#include "play/search.h"
#include "tolvane/rooms/room8/valve_rings.h"
#include "tolvane/ui/inventory.h"

namespace play {
namespace {

using tolvane::room8::ValveRings;
using Valve = ValveRings::Valve;

class Room8Test : public GameTest {
 protected:
  void SetUp() override { enter(8); }

  static ValveRings rings() { return ValveRings::shownBy(view("puzzle/pieces")); }

  static std::vector<Valve> wayToSolve(const ValveRings& start) {
    // Visits the rings that one turn of each valve leads to. The fifth valve is left out: it only
    // goes back to the start, so no shortest way can use it.
    const auto expand = [&](const ValveRings& state, const auto& visit) {
      for (const Valve valve :
           {Valve::Anticlockwise, Valve::Clockwise, Valve::TradeOdd, Valve::TradeEven}) {
        ValveRings next = state;
        next.turn(valve, start);
        visit(valve, next);
      }
    };
    return shortestSolution<Valve>(start, expand, std::mem_fn(&ValveRings::solved));
  }

  void pick(std::initializer_list<std::string> colors) {
    for (const std::string& color : colors) tap("puzzle/colors/" + color);
  }

  void solveRings() {
    // The whole way is worked out before the first tap, from the rings as shown, so the puzzle
    // must be open.
    for (const Valve valve : wayToSolve(rings()))
      tap(view("puzzle/valve", static_cast<int>(valve)));
  }

  void enterCab() {
    room().openCloseup(4);
    sounds();
  }

  void hold(std::initializer_list<std::string> types) {
    for (const std::string& type : types) tolvane::Inventory::addItem(type, {});
    wait(1s);
  }
};

TEST_F(Room8Test, TilesChangePlacesInEveryPictureOfTheLock) {
  open(1);
  tap("caseBtn");
  sounds();
  pick({"red"});
  EXPECT_EQ(view("puzzle/colors/red").frame(), 2);
  EXPECT_THAT(sounds(), IsEmpty());
  // The same tile again cancels the pick: the frame returns to 1 and the tile keeps its place at
  // 115.
  pick({"red"});
  EXPECT_EQ(view("puzzle/colors/red").frame(), 1);
  EXPECT_EQ(view("puzzle/colors/red").x(), 115);
  EXPECT_THAT(sounds(), ElementsAre("Click"));

  pick({"red", "yellow"});
  EXPECT_EQ(view("puzzle/colors/red").x(), 700);
  EXPECT_EQ(view("casePuzzle/colors/red").x(), 700);
  EXPECT_EQ(room().child("casePuzzle/colors/yellow").x(), 115);
  EXPECT_GT(view("red").x(), view("blue").x());
  wait(2s);
  EXPECT_FALSE(inScene("caseOpen"));
}

TEST_F(Room8Test, TheSolvedCaseOpensOnceEvenIfThePlayerStepsBack) {
  open(1);
  tap("caseBtn");
  // Six picks make three trades: red with blue, green with yellow, red with green.
  pick({"red", "blue", "green", "yellow", "red", "green"});
  sounds();
  // Neither further picks nor another tap on the case may disturb the opening that is under way;
  // Unlock plays once.
  pick({"red", "red"});
  back();
  tap("caseBtn");
  EXPECT_FALSE(view("puzzle").visible());
  wait(2s);
  EXPECT_THAT(sounds(), ElementsAre("Click", "Unlock"));
  EXPECT_TRUE(inScene("caseOpen") && inScene("otverkaCase"));
  tap("tool");
  EXPECT_FALSE(inScene("otverkaCase"));
  toScene();
  tap("closeup_btn_1/lid");
  EXPECT_EQ(closeup(), 1) << "the raised lid belongs to the case's hotspot";
}

TEST_F(Room8Test, TheWindowNeedsTheScrewdriverAndThenLeadsFromTheSceneToTheCab) {
  hold({"ItemScrewdriver8", "ItemTape8"});
  open(3);
  use("ItemTape8", "screw1");
  EXPECT_TRUE(view("screw1").visible());
  for (const char* screw : {"screw4", "screw1", "screw3"}) use("ItemScrewdriver8", screw);
  EXPECT_FALSE(canReach("inTruckBtn"));
  // No use() is needed for the last screw, since a plain tap takes it out. Only then is the
  // screwdriver spent.
  tap("screw2");
  EXPECT_THAT(items(), ElementsAre("ItemTape8"));

  tap("inTruckBtn", 2);
  EXPECT_EQ(closeup(), 4);
  back();
  EXPECT_EQ(closeup(), 0);
  EXPECT_TRUE(canReach("closeup_btn_4") && !canReach("closeup_btn_3"));
}

TEST_F(Room8Test, TheRingsStartThreeTurnsFromASolutionAndTheFifthValveRestoresThem) {
  enterCab();
  tap("puzzleBtn");
  const ValveRings start = rings();
  EXPECT_EQ(wayToSolve(start).size(), 3) << "near enough to be worked out";

  tap("puzzle/valve1");
  EXPECT_EQ(rings().inner[5], start.inner[0]);
  // A trade undoes itself, so three taps count as one. Place 0 now holds the outer ring's piece,
  // while place 1 has not been traded.
  tap("puzzle/valve3", 3);
  EXPECT_EQ(rings().inner[0], start.outer[0]);
  EXPECT_EQ(rings().outer[1], start.outer[1]);
  tap("puzzle/valve5");
  EXPECT_EQ(rings(), start);
  wait(1s);
  // The fifth valve puts the rings back but not this valve's handle, which keeps 45 degrees for
  // each of its three taps.
  EXPECT_EQ(view("puzzle/valve3").rotation(), 135);
}

TEST_F(Room8Test, TheGloveBoxWaitsForTheRingsWhichThenStaySolved) {
  enterCab();
  tap("boxBtn");
  EXPECT_FALSE(view("key").visible());

  tap("puzzleBtn");
  solveRings();
  tap("puzzle/valve1");
  EXPECT_TRUE(rings().solved());
  back();
  wait(1.1s);
  EXPECT_EQ(closeup(), 0) << "the delayed step back leaves the cab";

  enterCab();
  tap("boxBtn");
  EXPECT_TRUE(canReach("key") && canReach("grenade"));
}

TEST_F(Room8Test, TheStepBackAfterTheRingsLeavesACloseupOpenedMeanwhileAlone) {
  enterCab();
  tap("puzzleBtn");
  solveRings();
  // Two steps back reach the scene, and close-up 2 opens before the delayed step is due. That step
  // may act only while the cab is open, or it would shut the wrong close-up.
  back();
  back();
  open(2);
  wait(1.1s);
  EXPECT_EQ(closeup(), 2);
}

TEST_F(Room8Test, UnlockingTheLockerAlsoTakesTheTape) {
  EXPECT_FALSE(canReach("closeup_btn_2/lid"));
  hold({"ItemKey8", "ItemGrenade8"});
  open(2);
  use("ItemGrenade8", "openBtn");
  EXPECT_FALSE(inScene("openBox"));
  use("ItemKey8", "openBtn");
  EXPECT_THAT(items(), UnorderedElementsAre("ItemGrenade8", "ItemTape8"));
  EXPECT_TRUE(inScene("openBox") && !inScene("tape"));
  back();
  tap("closeup_btn_2/lid");
  EXPECT_EQ(closeup(), 2);
}

TEST_F(Room8Test, TheChargeIsLaidInOrderAndGoesOffOnce) {
  const auto order = {"ItemCrowbar8", "ItemGrenade8", "ItemTape8", "ItemRope8"};
  for (const char* item : order) hold({item});
  open(5);
  for (const char* item : order) {
    // Each item still held but not yet due is tried first, and the inventory must stay the same,
    // order included. By the rope's turn none is left to try.
    const auto held = items();
    for (const std::string& early : held) {
      if (early != item) use(early, "plankBtn");
    }
    EXPECT_EQ(items(), held);
    use(item, "plankBtn");
  }
  EXPECT_THAT(items(), IsEmpty());

  back();
  sounds();
  // The point is kept because the rope may be gone after the first tap; a second tap there must
  // not set off another explosion.
  const Point rope = press(view("ropePlaced"));
  release();
  tapAt(rope);
  EXPECT_THAT(sounds(), ElementsAre("HugeExplosion"));
  EXPECT_TRUE(inScene("explosion") && !inScene("finalStage"));
  wait(0.6s);
  EXPECT_TRUE(!inScene("explosion") && canReach("finalStage") && !canReach("closeup_btn_5"));
}

}  // namespace
}  // namespace play
