/*
 * Checks room 17 from the first fire to the open door, including exact tap positions, drags and
 * delayed effects. Two of its puzzles are also examined as plain data: the wiring is rebuilt from
 * the tiles on screen and searched for other closed circuits, and the sliding blocks are solved
 * for their shortest solution. The wall puzzle and the door puzzle may be finished in either
 * order, but the door opens after both. Helpers from the included solution carry a test quickly to
 * the part it is about.
 */
#include "play/solutions/room17.h"

#include <cmath>
#include <numbers>
#include <set>

#include "game/game_test.h"
#include "tolvane/game.h"
#include "tolvane/puzzles/turning_tiles.h"
#include "tolvane/rooms/room17/wiring.h"

namespace play::room17 {
namespace {

class Room17Test : public GameTest {
 protected:
  void SetUp() override { enter(17); }

  void getTools() {
    burnCash(*this);
    fetchGreenKey(*this);
    fetchTools(*this);
  }

  static std::string text(std::string_view path) {
    return dynamic_cast<engine::TextField&>(view(path)).text();
  }
  static const View& piece(int number) { return view("puzzle/pieces/p", number); }
  static std::vector<View*> tiles() { return view("puzzle").numbered("a", 1, 20); }
};

using tolvane::room17::endsOf;
using tolvane::room17::Wiring;

/// How many ways of turning tiles of these kinds leave no wire end loose, told apart by where the
/// ends lie. Tiles are placed row by row, each only where it agrees with those placed before it.
int closedLayouts(const std::vector<std::string>& kinds) {
  using tolvane::Cell;
  using tolvane::room17::Ends;
  std::vector<Ends> placed(kinds.size());
  std::set<std::vector<Ends>> found;
  const auto has = [](const Ends& ends, Cell side) { return std::ranges::count(ends, side) > 0; };
  // Compares a tile with lower-numbered neighbours alone. A neighbour with a higher index is not
  // placed yet in this branch and checks the pair when its own turn comes, so leftovers from an
  // earlier branch are not read.
  const auto fits = [&](int tile) {
    const Cell cell = Wiring::BOARD.cell(tile);
    for (const Cell side : tolvane::DIRECTIONS) {
      const Cell next = cell + side;
      const bool out = has(placed[tile], side);
      if (!Wiring::BOARD.contains(next)) {
        // A wire may leave the board leftwards from the feed cell or rightwards from a lock cell.
        // This check also lets such a port stay without a wire.
        const bool port = (cell == Wiring::FEED && side.column < 0) ||
                          (side.column > 0 && std::ranges::count(Wiring::LOCKS, cell) > 0);
        if (out && !port) return false;
      } else if (const int other = Wiring::BOARD.indexOf(next); other < tile) {
        // Neighbours agree when both have an end at their shared edge or neither has. The other
        // tile sees that edge from the opposite side, hence the -1.
        if (out != has(placed[other], side * -1)) return false;
      }
    }
    return true;
  };
  const auto place = [&](const auto& self, int tile) -> void {
    if (tile == std::ssize(kinds)) {
      EXPECT_TRUE(Wiring{placed}.closed());
      found.insert(placed);
      return;
    }
    for (int turns = 0; turns < 4; ++turns) {
      placed[tile] = endsOf(kinds[tile], turns);
      // Sorting makes turns that look alike compare equal. A straight tile has the same two ends
      // after a half turn, perhaps in another order, and the set then keeps one entry for both.
      std::ranges::sort(placed[tile]);
      if (fits(tile)) self(self, tile + 1);
    }
  };
  place(place, 0);
  return static_cast<int>(found.size());
}

/// Where a point of the crowbar lying by the tiles is on the stage, given in the crowbar's own
/// drawing, in which its shaft runs along the x axis.
Point onCrowbar(const View& tiles, Point along) {
  const double turn = 28 * std::numbers::pi / 180;
  // Turns the point by 28 degrees, scales it by 2.6 and shifts it by (196, 146). The hook point
  // (50, -12), for example, comes to about (325, 179) in the tiles' own coordinates before it is
  // carried to the stage.
  return tiles.localToStage({196 + 2.6 * (along.x * std::cos(turn) - along.y * std::sin(turn)),
                             146 + 2.6 * (along.x * std::sin(turn) + along.y * std::cos(turn))});
}

TEST_F(Room17Test, TheWholeCrowbarBesideTheTilesOpensTheFloor) {
  // Points on the crowbar as it is drawn: its hooked end, its middle and its flat end.
  for (const Point along : {Point{50, -12}, {44, -1}, {0, 0}, {-44, 2}}) {
    SCOPED_TRACE(testing::Message() << along.x << ", " << along.y);
    tapAt(onCrowbar(room().child("tiles"), along));
    ASSERT_EQ(closeup(), 1);
    back();
  }
}

TEST_F(Room17Test, AFingerOnTheCrowbarByTheTilesLiftsThemAndThenFindsItScenery) {
  // Taps that land on the thin bar's edge rather than its middle: in the crook of the hook, and
  // half a fingertip off the shaft on either side.
  for (const Point along : {Point{42, -8}, {20, -6}, {-4, 6}}) {
    SCOPED_TRACE(testing::Message() << along.x << ", " << along.y);
    // The first tap lifts the tiles, so the room is entered anew for the next point. The finger's
    // place is worked out beforehand and reused, as the tiles no longer show at the second tap.
    enter(17);
    open(1);
    sounds();
    const Point finger = onCrowbar(view("tiles"), along);
    tapAt(finger);
    EXPECT_FALSE(view("tiles").visible());
    EXPECT_THAT(sounds(), ElementsAre("HeavySlide"));
    tapAt(finger);
    EXPECT_THAT(sounds(), IsEmpty());
  }
}

TEST_F(Room17Test, TheFireStepsBackToTheSceneAndLeavesTheIngots) {
  open(1);
  EXPECT_FALSE(canReach("paper") || canReach("lighter"));
  for (const char* thing : {"tiles", "paper", "lighter"}) tap(thing);
  open(2);
  use("ItemPaper117", "btn");
  EXPECT_FALSE(inScene("fire"));

  deselect();
  use("ItemLighter17", "btn");
  wait(1.1s);
  EXPECT_EQ(closeup(), 0);
  EXPECT_TRUE(inScene("fire") && inScene("water") && inScene("cash"));
  wait(2s);
  EXPECT_FALSE(inScene("fire") || inScene("water") || inScene("cash"));
  open(2);
  EXPECT_TRUE(view("burned").showing() && !view("cash").showing());
  EXPECT_THAT(items(), ElementsAre("ItemPaper117"));
}

TEST_F(Room17Test, ATapPicksTheLockerUnderItAndBackGoesOneLevelAtATime) {
  struct Case {
    int wall;
    Point at;
    std::string door, number;
  };
  // The three middle taps surround a corner near (425, 235) where lockers meet: two units right
  // turns 45 into 46, and two units up turns 46 into 40, with six lockers to a row.
  for (const auto& [wall, at, door, number] : {Case{7, {95, 73}, "safe", "01"},
                                               {7, {755, 479}, "safe", "30"},
                                               {8, {424, 236}, "safeFake", "45"},
                                               {8, {426, 236}, "safe", "46"},
                                               {8, {426, 234}, "safeFake", "40"},
                                               {9, {755, 479}, "safe", "90"}}) {
    SCOPED_TRACE(number);
    open(5);
    open(wall);
    tapAt(at);
    EXPECT_TRUE(view(door).showing());
    EXPECT_EQ(text(door + "/num"), number);
    for (const int next : {wall, 5, 0}) {
      back();
      EXPECT_EQ(closeup(), next);
    }
  }
}

TEST_F(Room17Test, AWrongLockerGivesTheKeyBackButNeverInAnotherRoom) {
  fetchGreenKey(*this);
  for (const int wall : {7, 8, 9}) {
    open(wall);
    tapAt({150, 110});
    use("ItemGreenKey17", wall == 8 ? "safeFake/btn" : "safe/btn");
    // The key leaves the inventory as soon as it is used and comes back after a delay, even though
    // the player has stepped away meanwhile.
    EXPECT_FALSE(holds("ItemGreenKey17"));
    back();
    wait(1.1s);
    EXPECT_TRUE(holds("ItemGreenKey17") && !inScene("safeOpen")) << wall;
  }

  tapAt({150, 110});
  use("ItemGreenKey17", "safe/btn");
  // The room is left while the key is still due back. Its return has to end with the room, or the
  // key would turn up in the next one.
  tolvane::Game::_instance->gotoNextRoom();
  wait(2s);
  EXPECT_THAT(items(), IsEmpty());
}

TEST_F(Room17Test, TheBlocksTakeSixteenSlides) {
  open(10);
  EXPECT_EQ(fewestSlides(tolvane::room17::layoutOf(view("puzzle/pieces"))).size(), 16);
}

TEST_F(Room17Test, ABlockKeepsToOneFreeLineAndResetPutsItBack) {
  getTools();
  openDoorPuzzle(*this);
  // Block 8 has free cells to its left and below it.
  const Point home = piece(8).position();
  // One cell measures 128. A drag of 64, exactly half, falls back and 65 goes on to the next cell,
  // while 400 stops after the one free cell. The last two drags turn corners, yet the block ends
  // up displaced along a single line.
  const std::vector<std::pair<std::vector<Point>, Point>> drags{
      {{{-64, 0}}, {0, 0}},
      {{{-65, 0}}, {-128, 0}},
      {{{-400, 0}}, {-128, 0}},
      {{{128, -128}}, {0, 0}},
      {{{0, 128}, {-128, 0}}, {-128, 0}},
      {{{-128, 0}, {0, 128}, {128, 0}}, {0, 128}}};
  for (const auto& [legs, shift] : drags) {
    sounds();
    drag(piece(8), legs);
    EXPECT_EQ(piece(8).position(), home + shift);
    tap("puzzle/reset");
    EXPECT_EQ(piece(8).position(), home);
    // One sound covers the drag and the reset together, even where the drag left the block at
    // home.
    EXPECT_THAT(sounds(), ElementsAre("HeavySlide"));
  }
}

TEST_F(Room17Test, TheAlarmMayComeFirstAndFinishesOnce) {
  getTools();
  open(10);
  use("ItemDevice17", "btn");
  EXPECT_FALSE(inScene("hackDoor")) << "before the drill";

  openWallPuzzle(*this);
  turnTiles(*this);  // All the last turns end together.
  wait(3s);
  EXPECT_THAT(items(), UnorderedElementsAre("ItemDrillReady17", "ItemDevice17"));
  EXPECT_TRUE(inScene("greenDisplay") && !inScene("door_open"));

  openDoorPuzzle(*this);
  slideBlocks(*this);
  // The ending takes about a second after the last slide, and the tap falls inside that time. One
  // click and one heavy iron sound show that it ran once.
  sounds();
  wait(0.7s);
  tapAt({490, 270});  // Must not bring the solved puzzle back.
  wait(0.4s);
  EXPECT_THAT(sounds(), ElementsAre("Click", "HeavyIron"));
  EXPECT_EQ(closeup(), 0);
  tap("door_open");
  EXPECT_TRUE(room().won());
}

TEST_F(Room17Test, OnlyTheUprightCircuitHasNoLooseEndsAndTheCurrentShowsHowFarItRuns) {
  getTools();
  openWallPuzzle(*this);
  std::vector<std::string> kinds;
  Wiring upright;
  for (const View* tile : tiles()) {
    kinds.push_back(tile->kind());
    upright.tiles.push_back(endsOf(tile->kind(), 0));
  }
  EXPECT_TRUE(upright.closed() && upright.reaches(0) && upright.reaches(1));
  EXPECT_THAT(upright.live(), testing::Each(true));
  // The upright circuit has just been shown to be closed, so a count of 1 means that no other
  // layout is.
  EXPECT_EQ(closedLayouts(kinds), 1);

  const auto lit = [] {
    std::vector<bool> shown;
    for (const View* tile : tiles()) shown.push_back(tile->child("live").visible());
    return shown;
  };
  // Sparks stand where a live wire ends in the air.
  const auto sparks = [] {
    std::vector<std::pair<int, tolvane::Cell>> shown;
    for (int tile = 0; tile < 20; ++tile) {
      const View& view = *tiles()[tile];
      // A tile's kind has one letter for each wire end. Turning a one-letter kind by the tile's
      // present rotation gives the direction in which that end now points.
      for (const char side : view.kind()) {
        if (view.child(std::string{"spark"} + side).visible())
          shown.emplace_back(
              tile, endsOf(std::string{side}, tolvane::quarterTurnsOf(view.rotation()))[0]);
      }
    }
    return shown;
  };
  Wiring now;
  for (const View* tile : tiles())
    now.tiles.push_back(endsOf(tile->kind(), tolvane::quarterTurnsOf(tile->rotation())));
  EXPECT_EQ(lit(), now.live());
  std::vector<std::pair<int, tolvane::Cell>> loose;
  for (int tile = 0; tile < 20; ++tile) {
    for (const tolvane::Cell side : now.tiles[tile]) {
      if (now.live()[tile] && now.loose(Wiring::BOARD.cell(tile), side))
        loose.emplace_back(tile, side);
    }
  }
  EXPECT_EQ(sparks(), loose);

  turnTiles(*this);
  // Held in a variable so that the iterator found and the end it is compared with belong to the
  // same vector; tiles() builds a new one at each call.
  const std::vector<View*> board = tiles();
  const auto turning = std::ranges::find_if(board, &View::tweening);
  ASSERT_NE(turning, board.end());
  EXPECT_FALSE((*turning)->child("live").visible()) << "a tile breaks the current while it turns";
  wait(0.41s);
  EXPECT_THAT(lit(), testing::Each(true));
  EXPECT_THAT(sparks(), IsEmpty());
  EXPECT_TRUE(view("puzzle/lock1").visible() && view("puzzle/lock2").visible());
  EXPECT_TRUE(view("smallPuzzle/a1/live").visible());
}

TEST_F(Room17Test, StraightTilesMayLieEitherWayAndCrossesAnyWay) {
  getTools();
  openWallPuzzle(*this);
  turnTiles(*this);
  // One extra turn on a7 and a14 does no harm, nor do two on a15. The single turn on a5 breaks the
  // circuit, and a second tap there mends it. These taps follow while the last turns are still
  // running, so the circuit is not whole in between.
  for (const char* tile : {"puzzle/a5", "puzzle/a7", "puzzle/a14"}) tap(tile);
  tap("puzzle/a15", 2);
  wait(1s);
  EXPECT_FALSE(inScene("greenDisplay"));
  tap("puzzle/a5");
  wait(0.5s);
  EXPECT_TRUE(inScene("greenDisplay"));
}

}  // namespace
}  // namespace play::room17
