/*
 * Plays the puzzles of room 10 with the player's own gestures, and checks the rules of the sticks
 * and the clock hands directly on their models. SetUp enters the room anew for each test, which
 * then opens closeups by number and compares views, items and sounds. Reading sounds() also
 * empties the record, so a bare call marks the point from which the next expectation counts. The
 * waits give delayed openings and turns time to finish.
 */
#include "play/solutions/room10.h"

#include "game/game_test.h"
#include "tolvane/rooms/room10/clock_hands.h"
#include "tolvane/rooms/room10/stick_lock.h"

namespace play::room10 {
namespace {

using tolvane::room10::ClockHands;
using tolvane::room10::StickLock;

class Room10Test : public GameTest {
 protected:
  void SetUp() override { enter(10); }

  // Adds the wanted shift to the gripped point, so the piece itself lands on `to` wherever press()
  // took hold of it. The tray's limits and the snap may still put it elsewhere.
  void carry(const View& piece, Point to) {
    const Point from = piece.position();
    moveTo(press(piece) + to - from);
    release();
  }
};

TEST_F(Room10Test, APieceTakenByASocketStaysInTheTrayAndSnapsOnlyNearItsHome) {
  open(1);
  for (int placed = 0; placed < 20; ++placed) placeTopPiece(*this);
  const View& piece = view("puzzle/s2");
  const Point home = homeOf(2);
  const Point loose = piece.position();
  // The cut in its right side, where a neighbour's tab would go.
  const Point socket = piece.localToStage({70, 38});
  pressAt(socket);
  moveTo(socket + Point{-30, 0});
  release();
  EXPECT_EQ(piece.position(), (loose + Point{-30, 0}));
  sounds();
  carry(piece, {660, 440});
  // The drop is held back so that the piece's right edge stays at 644 and its bottom edge at 484.
  EXPECT_EQ(piece.position(), (Point{644 - piece.width(), 484 - piece.height()}));
  // Offsets of 24 and 32 make a straight-line distance of 40, just too far to snap, while the 39
  // below is near enough. Both offsets are under 39, so judging each axis alone would wrongly snap
  // here.
  carry(piece, home + Point{24, 32});
  EXPECT_EQ(piece.position(), (home + Point{24, 32}));
  EXPECT_THAT(sounds(), IsEmpty());

  carry(piece, home + Point{0, 39});
  EXPECT_THAT(sounds(), ElementsAre("Click"));
  EXPECT_EQ(piece.position(), home);
  EXPECT_FALSE(piece.hooked());
}

TEST_F(Room10Test, FoundPiecesGoInLastAndTurnTheJigsawOverOnce) {
  findPieces(*this);
  open(1);
  select("ItemPiece310");
  for (int placed = 0; placed < 21; ++placed) {
    ASSERT_FALSE(canReach("btn")) << placed;
    ASSERT_TRUE(placeTopPiece(*this));
  }
  tap("btn", 2);
  EXPECT_TRUE(view("puzzle/s15").visible());
  EXPECT_THAT(items(), UnorderedElementsAre("ItemPiece10", "ItemPiece210"));

  use("ItemPiece10", "btn");
  wait(1.1s);
  EXPECT_FALSE(view("back").visible());
  select("ItemPiece210");
  sounds();
  // Taken once before the taps, so that all three land on the same spot even when the first one
  // changes what can be reached there.
  const Point board = view("btn").stageBounds().center();
  for (int taps = 0; taps < 3; ++taps) tapAt(board);
  wait(1.1s);
  EXPECT_THAT(sounds(), ElementsAre("Insert", "Paper"));
  EXPECT_TRUE(view("back").visible());
}

TEST_F(Room10Test, SticksDragOneAnotherAsFarAsTheirSlotsAllow) {
  struct Case {
    StickLock from;
    int stick, position;
    StickLock to;
  };
  // The binding copies each case, which lets move() change `lock` while `expected` stays as
  // written. In the first case stick 1 goes from 1 to 4 and takes stick 3 along; the last asks for
  // the position already held and must change nothing.
  for (auto [lock, stick, position, expected] : {Case{{{1, 1, 1}}, 1, 4, {{4, 1, 4}}},
                                                 {{{4, 1, 4}}, 2, 4, {{1, 4, 4}}},
                                                 {{{1, 1, 1}}, 3, 3, {{1, 3, 3}}},
                                                 {{{2, 2, 4}}, 3, 2, {{4, 1, 2}}},
                                                 {{{2, 3, 1}}, 2, 3, {{2, 3, 1}}}}) {
    lock.move(stick, position);
    EXPECT_EQ(lock.pos, expected.pos) << stick << " to " << position;
  }
}

TEST_F(Room10Test, TheChestOpensOnceEvenIfThePlayerTapsOnAndWalksAway) {
  open(5);
  tap("btn");
  for (const char* button : {"game/btn_2_4", "game/btn_1_3", "game/btn_3_2"}) tap(button);
  sounds();
  tap("game/btn_3_2");
  tap("game/btn_1_1");
  back();
  EXPECT_EQ(closeup(), 5);
  back();
  wait(1.1s);
  EXPECT_THAT(sounds(), ElementsAre("Click", "Click", "DoorCreak"));
  EXPECT_TRUE(inScene("openChest"));

  open(5);
  // Stick 1 stands in position 4, so the tap on btn_1_1 after the solution did not move it.
  EXPECT_EQ(view("game/stick1").x(), view("game/btn_1_4").x() + 9);
  tap("key");
  EXPECT_THAT(items(), ElementsAre("ItemKey210"));
}

TEST_F(Room10Test, AHandTurnsTheOtherTheSameWayWhicheverWayItGoes) {
  ClockHands hands{.minutes = 350, .hours = 100};
  hands.drag(ClockHands::Hand::Minutes, 30);
  hands.drag(ClockHands::Hand::Minutes, 350);
  // The minute hand is back at 350, yet the hour hand has gone from 100 to 80: dragging one hand
  // out and back does not restore the other.
  EXPECT_EQ(hands.hours, 80);
  hands.drag(ClockHands::Hand::Hours, 60);
  EXPECT_EQ(hands.minutes, 355);
}

TEST_F(Room10Test, TheTimeIsJudgedInWholeDegrees) {
  // Fractions are dropped, not rounded: 344.9 counts as 344 and passes where 345 fails, and 140.5
  // counts as 140 and fails where 141 passes. Whole turns do not matter, so 1050 and -205 read as
  // 330 and 155.
  EXPECT_TRUE((ClockHands{344.9, 141}.solved()));
  EXPECT_TRUE((ClockHands{330 + 720, 155 - 360}.solved()));
  EXPECT_FALSE((ClockHands{345, 155}.solved()));
  EXPECT_FALSE((ClockHands{330, 140.5}.solved()));
}

TEST_F(Room10Test, APressTurnsOneHandAndTheClockShowsItFromAfar) {
  openChest(*this);
  open(7);
  use("ItemKey210", "btn");
  tap("gameBtn");
  const View& minutes = view("game/mins");
  const double hours = view("game/hours").rotation();
  pressAt(minutes.localToStage(Point::polar(170, -6)));
  EXPECT_TRUE(loops("ClicksLoop"));
  release();
  EXPECT_FALSE(loops("ClicksLoop"));
  EXPECT_NEAR(minutes.rotation(), -126, 0.5);
  EXPECT_EQ(view("game/hours").rotation(), hours);
  EXPECT_EQ(view("bigArrow").rotation(), minutes.rotation());
  EXPECT_EQ(room().child("bigArrow").rotation(), minutes.rotation());
}

TEST_F(Room10Test, TheWrongItemDoesNothingAndTheJigsawCanWait) {
  findPieces(*this);
  openChest(*this);
  for (const auto& [number, item] :
       {std::pair{2, "ItemKey210"}, {4, "ItemKey210"}, {7, "ItemPiece10"}}) {
    open(number);
    select(item);
    sounds();
    tap("btn");
    EXPECT_THAT(sounds(), IsEmpty()) << number;
  }
  setClock(*this);
  EXPECT_FALSE(canReach("gameBtn"));
  EXPECT_THAT(items(),
              UnorderedElementsAre("ItemPiece10", "ItemPiece210", "ItemPiece310", "ItemRings10"));
}

}  // namespace
}  // namespace play::room10
