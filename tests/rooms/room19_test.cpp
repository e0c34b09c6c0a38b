/*
 * Plays room 19 through its close-ups and checks the phone puzzle, the car in the maze, the
 * stockings, the globe and the music track. SetUp enters the room afresh, and two tests enter it
 * again in a loop to replay from the start. Longer stretches are done by helpers that are handed
 * the fixture itself. Reading sounds() also empties the log, so a bare call marks where the next
 * check begins to count.
 */
#include "play/solutions/room19.h"

#include "game/game_test.h"
#include "tolvane/rooms/room19/stockings.h"
#include "tolvane/ui/inventory.h"

namespace play::room19 {
namespace {

using tolvane::Cell;
using tolvane::room19::Car;
using tolvane::room19::CELL_PITCH;
using tolvane::room19::Shares;

class Room19Test : public GameTest {
 protected:
  void SetUp() override { enter(19); }

  /// As a volume step; -1 when the track does not run.
  static int trackStep() {
    // Rounding matters: a volume of 0.27 times 11 is 2.97, which a bare cast would cut to 2
    // instead of 3. Silence gives 0, which is not the same as -1.
    const auto volume = Engine::mixer().volumeOf("Christmass");
    return volume ? static_cast<int>(std::lround(*volume * 11)) : -1;
  }

  // Needs the CD in hand and the stereo's controls on show, so callers tap stereoBtn first.
  void playCd() {
    use("ItemCD19", "controls/cdBtn");
    tap("controls/playGreen");
  }
};

TEST_F(Room19Test, ASelectedSquareStaysSelectedAndASecondTapLetsItGo) {
  open(2);
  tap("iPhoneBtn");
  const View& board = view("puzzle/paint_zone/board");
  const auto placeOf = [&](int slice) { return board.child("Part", slice).position(); };
  EXPECT_EQ(placeOf(8), Point(1, 0));
  EXPECT_EQ(placeOf(1), Point(481, 120));

  // The second tap lets Part15 go, so the next tap starts a new selection instead of swapping with
  // it. That is why Part15 is still at (1, 240) at the end.
  tap("puzzle/paint_zone/board/Part15", 2);
  tap(board.child("Part8"));
  back();
  EXPECT_EQ(closeup(), 2);
  tap("iPhoneBtn");
  tap(board.child("Part1"));
  EXPECT_EQ(placeOf(1), Point(1, 0));
  EXPECT_EQ(placeOf(8), Point(481, 120));
  EXPECT_EQ(placeOf(15), Point(1, 240));
}

TEST_F(Room19Test, TheWrongItemDoesNothingAndTheKnifeLastsUntilItsSecondCut) {
  takeStar(*this);
  tap("knife");
  expectRefused(3, "ItemStar19", "box1");
  expectRefused(5, "ItemKnife19", "b1");
  expectRefused(6, "ItemKnife19", "sphereBtn");
  expectRefused(7, "ItemKnife19", "blackStar");
  expectRefused(8, "ItemKnife19", "btn");
  expectRefused(9, "ItemKnife19", "keyBtn");

  open(3);
  tap("box2");
  tap("toysBtn");
  EXPECT_TRUE(holds("ItemKnife19") && !canReach("openChest"));
  // The knife outlives box2 and is gone after box1, while the star that box1 refused stays.
  tap("box1");
  EXPECT_THAT(items(), ElementsAre("ItemStar19"));
}

TEST_F(Room19Test, TheCarRunsIntoExactlyThePresentsThatAreDrawn) {
  const auto road = tolvane::room19::readRoad(view("carControls/carCollision"));
  const View& panel = view("carControls");
  const View& walls = panel.child("controlImage/walls");
  // The area starts 21 to the left and above, so that cell (0, 0) begins at pixel (0, 0). Its 645
  // by 430 pixels are fifteen by ten cells of 43, the car's own step.
  const auto drawn = tolvane::Picture::of(walls, {-21, -21, 645, 430}, 1)->pixels();
  EXPECT_EQ(walls.position(), Point(3, 26));
  for (int row = -1; row <= 10; ++row) {
    for (int column = -1; column <= 15; ++column) {
      const bool inside = row >= 0 && row < 10 && column >= 0 && column < 15;
      // Near one corner, in the middle and near the opposite corner: all three must agree, so a
      // wall has to fill its cell and not merely touch it.
      for (const int offset : {5, 21, 37}) {
        // The top bit is set when alpha is 128 or more, so faint edges do not count as wall.
        // Outside the grid the pixel has no bearing on the result.
        const bool wall = drawn.at(column * CELL_PITCH + offset, row * CELL_PITCH + offset) >> 31;
        EXPECT_EQ(road.contains({column, row}), inside && !wall) << column << ", " << row;
      }
    }
  }
}

TEST_F(Room19Test, EitherBayTakesTheSweetsButNotAnEmptyCar) {
  for (const Cell bay : Car::DELIVERY) {
    enter(19);
    takeControl(*this);
    driveUntil(*this, [&](const Car& car) { return car.curPos == bay; });
    EXPECT_TRUE(inScene("carControls") && inScene("candy"));

    // Drops the sounds of the empty trip, so that the motor count covers only the way to the
    // sweets and back.
    sounds();
    driveUntil(*this, [&](const Car& car) { return car.loaded && car.curPos == bay; });
    EXPECT_GT(std::ranges::count(sounds(), "Motor"), 30) << "the maze has a short cut";
    EXPECT_FALSE(inScene("carControls") || room().closeup(1).child("candy").visible());
    EXPECT_THAT(items(), IsEmpty());
    EXPECT_TRUE(canReach("closeup_btn_4"));
  }
}

TEST_F(Room19Test, TheCarStopsAtAWallAndWaitsWhileThePanelIsAway) {
  takeControl(*this);
  select("ItemControl19");
  EXPECT_EQ(closeup(), 0);
  sounds();
  // The second step clicks but starts no motor, because a wall is ahead.
  tap("carControls/forward", 2);
  EXPECT_THAT(sounds(), ElementsAre("Click", "Motor", "Click"));
  tap("carControls/right");

  tap("carControls/back");
  EXPECT_EQ(tolvane::Inventory::getSelectedType(), "na");
  EXPECT_FALSE(inScene("carControls"));
  select("ItemControl19");
  tap("carControls/backward");
  // Cell and heading outlast the panel: the car stood at x 562 and faced west after its right
  // turn, so one step backward takes it 43 east.
  EXPECT_EQ(view("carControls/car").position(), Point(605, 155));
  EXPECT_EQ(view("carControls/car").rotation(), 90);
  deselect();
  EXPECT_FALSE(inScene("carControls"));
}

TEST_F(Room19Test, TheLeftButtonTurnsTheCarToItsOwnLeft) {
  takeControl(*this);
  select("ItemControl19");
  const View& car = view("carControls/car");
  tap("carControls/forward");
  EXPECT_EQ(car.position(), Point(562, 155)) << "a cell south of the start";
  tap("carControls/left");
  EXPECT_EQ(car.rotation(), -90) << "east";
  tap("carControls/forward");
  EXPECT_EQ(car.position(), Point(605, 155)) << "a cell east";
  // Each left turn takes off 90 degrees. From -90 that makes -180, which reads as 180.
  for (const double heading : {180, 90, 0}) {  // North, west and south again.
    tap("carControls/left");
    EXPECT_EQ(car.rotation(), heading);
  }
}

TEST_F(Room19Test, LeavingWrongStockingsEmptiesThemAndGivesTheSweetsBackOnce) {
  takeControl(*this);
  fetchCandy(*this);
  /// In the open close-up, or on the mantel in the scene.
  const auto canesSeen = [] {
    std::vector<int> seen;
    for (int stocking = 1; stocking <= 3; ++stocking)
      seen.push_back(view("canes", stocking).frame() - 1);
    return seen;
  };
  fillStockings(*this, {4, 7, 3});
  EXPECT_FALSE(holds("ItemCandy19") || inScene("snowBall"));
  EXPECT_THAT(canesSeen(), ElementsAre(4, 7, 3));
  fillStockings(*this, {12, 0, 0});
  EXPECT_THAT(canesSeen(), ElementsAre(8, 0, 0)) << "as many as the stocking can show";
  // Looks the bag up anew on each call, because it leaves the inventory when empty and comes back
  // later. It must be held when this is called.
  const auto bagReads = [] {
    return tolvane::Inventory::_instance->findItem("ItemCandy19")
        ->textField("ItemCandy19/left")
        .text();
  };
  // The bag goes by the canes put in, not by those shown: 14 less 12 leaves 2, although the
  // stocking shows 8.
  EXPECT_EQ(bagReads(), "2");
  back();
  EXPECT_THAT(items(), UnorderedElementsAre("ItemCandy19", "ItemBattery19"));
  EXPECT_EQ(bagReads(), "14");
  EXPECT_THAT(canesSeen(), ElementsAre(0, 0, 0));
  open(5);
  EXPECT_THAT(canesSeen(), ElementsAre(0, 0, 0));

  // 3, 7 and 4 use up all 14 sweets, so no bag is left over.
  fillStockings(*this, Shares::TARGETS);
  back();
  EXPECT_TRUE(inScene("snowBall"));
  EXPECT_THAT(canesSeen(), ElementsAre(3, 7, 4));
  EXPECT_THAT(items(), ElementsAre("ItemBattery19"));
}

TEST_F(Room19Test, TheGlobeBreaksOnceAfterItsThreeStepsInAnyOrder) {
  // g places the globe, c plays the CD and v turns the volume. The letters start sorted so that
  // next_permutation passes through all six orders before it wraps round and ends the loop.
  std::string order = "cgv";
  do {
    SCOPED_TRACE(order);
    enter(19);
    takeCdAndGlobe(*this);
    for (const char step : order) {
      EXPECT_FALSE(inScene("snowBallPlacedBroken"));
      open(6);
      if (step == 'g') use("ItemSphere19", "sphereBtn");
      tap("stereoBtn");
      if (step == 'c') playCd();
      if (step == 'v') tap("controls/vrutka", 8);
      wait(0.5s);
    }
    EXPECT_TRUE(inScene("snowBallPlacedBroken"));
    back();
    tap("sphereBtn");
    tap("stereoBtn");
    // More turns and another tap on the globe must not yield a second key.
    tap("controls/vrutka", 11);
    back();
    tap("sphereBtn");
    EXPECT_THAT(items(), ElementsAre("ItemKey19"));
  } while (std::ranges::next_permutation(order).found);
}

TEST_F(Room19Test, TheTurnedKeyOpensTheDoorFromItsKnobToo) {
  takeCdAndGlobe(*this);
  open(6);
  use("ItemSphere19", "sphereBtn");
  tap("stereoBtn");
  playCd();
  tap("controls/vrutka", 8);
  back();
  tap("sphereBtn");
  open(9);
  use("ItemKey19", "keyBtn");
  tapAt({470, 214});
  EXPECT_EQ(closeup(), 0);
  EXPECT_TRUE(canReach("door_open"));
}

TEST_F(Room19Test, TheTrackIsHeardAtTheStereoAndEndsWithTheRoom) {
  takeCdAndGlobe(*this);
  open(6);
  tap("stereoBtn");
  playCd();
  EXPECT_EQ(trackStep(), 3);
  tap("controls/vrutka", 10);
  back();
  EXPECT_EQ(trackStep(), 2);
  back();
  // Silent but still running, or this would be -1.
  EXPECT_EQ(trackStep(), 0);
  open(6);
  EXPECT_EQ(trackStep(), 2);

  tap("Inventory/options");
  EXPECT_EQ(trackStep(), 0);
  tap("OptionsMenu/backBtn");
  EXPECT_EQ(trackStep(), 2);

  back();
  tap("Inventory/options");
  tap("OptionsMenu/backBtn");
  EXPECT_EQ(trackStep(), 2) << "the stereo was the last close-up";
  open(1);
  back();
  EXPECT_EQ(trackStep(), 0) << "any way back to the scene";

  leaveForMenu();
  EXPECT_EQ(trackStep(), -1);
  EXPECT_FALSE(tolvane::Inventory::_instance->events.connected());
}

}  // namespace
}  // namespace play::room19
