/*
 * Checks room 18, partly on the rules of the key lock and the timing bar as plain objects and
 * partly by playing the room. The fixture's helpers build on one another to reach a puzzle:
 * showFish, for instance, first lays the tiles to get the knife, then uncovers the fish. Several
 * puzzles are also drawn small in the scene or in an outer view, and the tests read those copies
 * to see that they keep up.
 */
#include "game/game_test.h"
#include "tolvane/rooms/room18/key_lock.h"
#include "tolvane/rooms/room18/timing_bar.h"

namespace play {
namespace {

using namespace tolvane::room18;

class Room18Test : public GameTest {
 protected:
  void SetUp() override { enter(18); }

  static std::string count() { return view("puzzle").textField("counter/t").text(); }
  static int lampsLit() {
    int lit = 0;
    for (const View* lamp : view("puzzle/lamps").numbered("l", 1, 5)) lit += lamp->visible();
    return lit;
  }
  static std::string fishIn(const View& row) {
    std::string fish;
    // Frames count from 1: frame 1 is a fish facing right, 2 one facing left and 3 the empty slot.
    for (const View* slot : row.numbered("b", 1, 7)) fish += "><."[slot->frame() - 1];
    return fish;
  }

  void showLock() {
    open(2);
    tap("key");
    open(3);
    use("ItemKey18", "btn");
  }

  void turnKeyFiveTimes() {
    // Three taps bring the key into the band for the first turn. It falls back with time, and
    // after 1.9 s a single tap puts it in the band again.
    tap("puzzle/key", 3);
    for (int turn = 2; turn <= 5; ++turn) {
      wait(1.9s);
      tap("puzzle/key");
    }
  }

  void showTiles() {
    open(7);
    tap("floorMat");
    tap("puzzleBtn");
  }

  Point carry(int tile, Point to) {
    press(view("puzzle/b", tile));
    moveTo(to);
    release();
    return view("puzzle/b", tile).position();
  }

  void showFish() {
    showTiles();
    for (int tile = 0; tile < 9; ++tile) {
      // Cells are 128 apart, three to a row, and the integer division picks the row. Index 5,
      // which is tile 6, goes to (762, 269).
      carry(tile + 1, {506.0 + 128 * (tile % 3), 141.0 + 128 * (tile / 3)});
    }
    waitFor("knife");
    tap("knife");
    open(1);
    tap("cameraButton");
    use("ItemKnife18", "cameraView/cameraCover");
    tap("cameraView/ironweb");
    sounds();
  }
};

TEST_F(Room18Test, TheWrongItemDoesNothingAnywhere) {
  open(1);
  tap("tape");
  select("ItemTape18");
  tap("cameraButton");
  sounds();
  tap("cameraView/cameraCover");
  EXPECT_THAT(sounds(), IsEmpty());
  for (const int number : {3, 4, 6}) {
    open(number);
    sounds();
    tap("btn");
    EXPECT_THAT(sounds(), IsEmpty()) << number;
  }
  EXPECT_THAT(items(), ElementsAre("ItemTape18"));
}

TEST_F(Room18Test, ATurnCountsOnlyInsideTheBand) {
  // The band leaves out 140 and takes in 190. At 140 a turn changes nothing, while just above 190
  // the count drops to 0.
  for (const auto& [angle, count] : {std::pair{140.0, 2}, {140.5, 3}, {190.0, 3}, {190.5, 0}}) {
    KeyTurns turns{angle, 2};
    turns.turn();
    EXPECT_EQ(turns.curCount, count) << angle;
  }
}

TEST_F(Room18Test, AKeyThatIsOverTurnedOrFallsBackLosesItsCount) {
  showLock();
  tap("puzzle/key", 3);
  EXPECT_EQ(count(), "1 / 5");
  EXPECT_EQ(lampsLit(), 1);
  EXPECT_FALSE(view("puzzle/lost").visible());
  // Without a pause, the fourth tap pushes the key past the band. While the loss is showing, taps
  // on the key are ignored; 1.1 s later they work again.
  tap("puzzle/key");
  EXPECT_EQ(count(), "0 / 5");
  EXPECT_EQ(lampsLit(), 0);
  EXPECT_TRUE(view("puzzle/lost").visible());
  EXPECT_EQ(view("puzzle/key").frame(), 2);
  sounds();
  wait(0.8s);
  tap("puzzle/key");
  EXPECT_THAT(sounds(), IsEmpty());

  wait(0.3s);
  tap("puzzle/key", 3);
  EXPECT_FALSE(view("puzzle/lost").visible());
  wait(5s);
  EXPECT_EQ(count(), "1 / 5");
  wait(0.5s);
  EXPECT_EQ(count(), "0 / 5");
  EXPECT_TRUE(view("puzzle/lost").visible());
  wait(1.3s);
  EXPECT_FALSE(view("puzzle/lost").visible());
  EXPECT_TRUE(holds("ItemKey18"));
}

TEST_F(Room18Test, TheGloveBoxOpensFromAfarButNotAfterTheRoomIsLeft) {
  showLock();
  deselect();
  turnKeyFiveTimes();
  EXPECT_THAT(items(), IsEmpty());
  toScene();
  wait(1.1s);
  EXPECT_TRUE(inScene("glovebox") && inScene("coin"));

  enter(18);
  showLock();
  turnKeyFiveTimes();
  // The fifth turn has just been made, so the opening is still due when the player leaves.
  leaveForMenu();
  wait(2s);
  EXPECT_THAT(sounds(), Not(Contains("Unlock")));
}

TEST_F(Room18Test, TheSearchMissesOnAZonesEdgesAndStartsOver) {
  for (const auto& [centre, level] : {std::pair{100.0, 1}, {101.0, 3}, {139.0, 3}, {140.0, 1}}) {
    // The cursor is 50 wide, so starting it at centre - 25 puts its middle on the centre. The zone
    // runs from 100 to 140 with both edges excluded: 101 and 139 go up to level 3, while 100 and
    // 140 fall back to 1.
    TimingRun run{.cursor = {centre - 25, 0, 50, 1}, .curLevel = 2};
    run.zones[1] = {100, 0, 40, 1};
    EXPECT_EQ(run.inBeam(), level == 3) << centre;
    run.press();
    EXPECT_EQ(run.curLevel, level) << centre;
    EXPECT_EQ(run.marks[1], level == 1 ? TimingRun::MISSED : TimingRun::PASSED);
    // Hit or miss, the 50-wide cursor starts again wholly to the left of 0.
    EXPECT_EQ(run.cursor.x, -51);
  }
}

TEST_F(Room18Test, TheSearchRunsOnInTheSceneWhereAnOverrunLosesIt) {
  showLock();
  turnKeyFiveTimes();
  waitFor("coin");
  tap("coin");
  open(1);
  tap("tape");
  combine("ItemCoin18", "ItemTape18");
  open(4);
  use("ItemCoinTape18", "btn");
  EXPECT_TRUE(inScene("gpsPass") && !inScene("leak") && !inScene("staticScreen"));

  open(5);
  dial("stage1/d", 1, "496173");
  EXPECT_EQ(tolvane::symbolOn(view("gpsPass/d2")), '9');
  EXPECT_TRUE(view("stage1/accepted").showing() && inScene("gpsPass/accepted"));
  // The satellite and the button light up exactly while a press would catch it.
  const auto lit = [] {
    return view("puzzle/dot/locked").showing() && view("puzzle/btn/ready").showing();
  };
  wait(1.5s);
  // Both are ruled out here, whereas lit() would already be false with one of them showing.
  EXPECT_FALSE(view("puzzle/dot/locked").showing() || view("puzzle/btn/ready").showing());
  wait(1.8s);
  EXPECT_TRUE(lit());
  tap("puzzle/btn");
  EXPECT_FALSE(view("puzzle/dot/locked").showing());
  toScene();
  EXPECT_TRUE(inScene("gpsPuzzle/p2") && !inScene("gpsPuzzle/p1"));
  EXPECT_EQ(view("gpsPuzzle/c1").frame(), TimingRun::PASSED);
  // No press is made this time, so the cursor runs past the second zone. The search starts over at
  // level 1, and the second mark stays to show where it was lost.
  wait(6.1s);
  EXPECT_TRUE(inScene("gpsPuzzle/p1") && !inScene("gpsPuzzle/p2"));
  EXPECT_EQ(view("gpsPuzzle/c1").frame(), TimingRun::NEUTRAL);
  EXPECT_EQ(view("gpsPuzzle/c2").frame(), TimingRun::MISSED);
}

TEST_F(Room18Test, ATileLandsOnAFreeCellOrGoesBack) {
  showTiles();
  press(view("puzzle/b", 3));
  EXPECT_EQ(view("puzzle/b", 3).frame(), 2);  // Lifted while held.
  release();
  EXPECT_EQ(view("puzzle/b", 3).frame(), 1);
  // The cell's middle is at (762, 397), so this drop is 70 off in both directions, more than half
  // a cell, and still counts.
  EXPECT_EQ(carry(1, {832, 467}), (Point{698, 333}));  // On the tray's rim.
  EXPECT_EQ(view("pedalPuzzle/b1").position(), (Point{698, 333}));
  // On that tile, close to it, on the rim beside it, between the trays, and off them.
  for (const Point to : {Point{760, 400}, {680, 400}, {832, 400}, {427, 400}, {600, 520}}) {
    EXPECT_EQ(carry(2, to), (Point{156, 77})) << to.x;
  }
  EXPECT_EQ(carry(1, {90, 400}), (Point{28, 333}));
}

TEST_F(Room18Test, FishOnlyGoForwardAndTheWayBackClosesOneLevelAtATime) {
  showFish();
  for (const int slot : {4, 1, 7}) tap(view("backPuzzle/b", slot));
  EXPECT_THAT(sounds(), IsEmpty());
  // Slot 2 jumps over slot 3 into the gap at 4. Slots 3 and 4 then face right with neither the
  // next slot nor the one after it free, and the gap behind them is of no use.
  for (const int slot : {2, 3, 4}) tap(view("backPuzzle/b", slot));
  EXPECT_EQ(fishIn(view("backPuzzle")), ">.>><<<");
  EXPECT_EQ(fishIn(room().child("puzzleSmall")), ">.>><<<");
  tap("backPuzzle/resetBtn");
  EXPECT_EQ(fishIn(view("cameraView/cameraPuzzle")), ">>>.<<<");

  back();
  EXPECT_TRUE(canReach("cameraView/ironweb"));
  back();
  EXPECT_TRUE(canReach("cameraButton"));
  back();
  EXPECT_EQ(closeup(), 0);
}

TEST_F(Room18Test, TheTapThatOpensTheFishMovesNone) {
  showFish();
  // Slots 3 and 5 flank the empty one, so a tap passed on to the fish beneath would visibly move
  // it.
  for (const int slot : {3, 5}) {
    back();
    const View& fish = view("backPuzzle/b", slot);
    const Point where = fish.bounds().center();
    ASSERT_TRUE(view("cameraView/ironweb").bounds().contains(where)) << slot;
    tapAt(where);
    EXPECT_TRUE(view("backPuzzle").showing());
    EXPECT_EQ(fishIn(view("backPuzzle")), ">>>.<<<") << slot;
  }
}

TEST_F(Room18Test, WhoeverKnowsTheTilesNeedsNoGps) {
  showFish();
  // Fifteen moves, six steps and nine jumps, swap the two shoals. The reset that follows must
  // leave the solved row as it is.
  for (const int slot : {3, 5, 6, 4, 2, 1, 3, 5, 7, 6, 4, 2, 3, 5, 4}) {
    tap(view("backPuzzle/b", slot));
  }
  tap("backPuzzle/resetBtn");
  EXPECT_EQ(fishIn(view("backPuzzle")), "<<<.>>>");
  waitFor("cameraView/hammer");
  tap("cameraView/hammer");
  EXPECT_FALSE(inScene("hammer"));

  open(6);
  select("ItemHammer18");
  sounds();
  tap("btn");
  EXPECT_THAT(sounds(), ElementsAre("HugeExplosion", "OpenDoorSound"));
  EXPECT_FALSE(room().won());
  tapAt({402, 482});  // The lifebelt rope's loop, come in over the torrent.
  EXPECT_TRUE(room().won());
}

}  // namespace
}  // namespace play
