/*
 * Plays room 20 through its valve, ball maze, sliding lock, knobs and coded door, up to the
 * question that decides the ending. The fixture's helpers build on one another: fillAllButOne
 * leaves the door one pill short, unlockDoor adds that pill and sets the code, and answer replies
 * to the question behind the open door. The shortest ways found by search serve both as moves to
 * play and as a measure for the layouts drawn on the card. Many checks follow a wait, since
 * pieces, key and needle take time to move.
 */
#include "play/solutions/room20.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "game/game_test.h"
#include "play/search.h"
#include "tolvane/game.h"
#include "tolvane/main.h"
#include "tolvane/rooms/room20/sliding_safe.h"
#include "tolvane/ui/intro_screen.h"
#include "tolvane/ui/screens.h"

namespace play::room20 {
namespace {

class Room20Test : public GameTest {
 protected:
  void SetUp() override { enter(20); }

  static View& piece(int number) { return view("camera2/puzzle/item", number); }
  /// Drags the chest's pieces along the first `count` slides of the shortest way.
  void slide(std::size_t count = safeSolution().size()) {
    // The slides are the beginning of one solution, so the pieces must still be where they
    // started.
    for (std::size_t i = 0; i < count; ++i)
      drag(piece(safeSolution()[i].item), safeSolution()[i].legs);
  }
  // Counts since the log was last read and empties it, so a second call does not see the same
  // sounds again, not even for another name.
  int timesPlayed(const std::string& sound) { return std::ranges::count(sounds(), sound); }

  void openValve() {
    open(3);
    tap("meter");
    fitMeter(*this);
  }

  /// With the valve last, unlike the solution. Ends at the door with four pills in its tray.
  void fillAllButOne() {
    open(2);
    tap("pill2");
    tap("pill1");
    emptySuitcase(*this);
    reachChest(*this);
    fetchLastPill(*this);
    fitMeter(*this);
    turnValve(*this, 1700);
    release();
    waitFor("pill");
    tap("pill");
    open(4);
    for (const char* pill : {"ItemPill205", "ItemPill202", "ItemPill204", "ItemPill201"}) {
      use(pill, "btn");
    }
  }

  void unlockDoor() {
    fillAllButOne();
    use("ItemPill203", "btn");
    // Each tap moves a wheel on by one digit from 0, so these set 9 and 4.
    tap("btn1", 9);
    tap("btn2", 4);
    tap("key");
    wait(0.7s);
  }

  void answer(const std::string& button) {
    wait(1s);
    tap(tolvane::Game::_instance->intro().child(button));
    wait(1.5s);
    // Ends only this helper when it fails; the caller still goes on to its own check.
    ASSERT_TRUE(tolvane::Main::_instance->end->visible());
  }
  // Says something only once the end screen is up, which answer makes sure of. Heaven is told by
  // the absence of hell.
  static bool inHell() { return tolvane::Main::_instance->end->child("hell").visible(); }
};

TEST_F(Room20Test, TheWayBackLeadsThroughTheParlourFromItsCornersOnly) {
  for (int number = 1; number <= 9; ++number) {
    open(number);
    back();
    // True for 2, 3, 4, 5 and 7. The parlour is 9 and leads to the scene itself.
    const bool corner = number != 1 && number != 6 && number < 8;
    EXPECT_EQ(closeup(), corner ? 9 : 0) << number;
  }
  open(9);
  tap("btn_7");
  EXPECT_EQ(closeup(), 7);
}

TEST_F(Room20Test, BackFromACornerLeavesItForTheParlourWithOneClick) {
  open(9);
  tap("btn_2");
  sounds();
  back();
  EXPECT_THAT(sounds(), ElementsAre("Click"));
  EXPECT_EQ(closeup(), 9);
  EXPECT_FALSE(room().closeup(2).visible()) << "nothing stays open beneath the parlour";
  back();
  EXPECT_THAT(sounds(), ElementsAre("Click"));
  EXPECT_EQ(closeup(), 0);
}

TEST_F(Room20Test, ThePillOnTheWindowSillOpensTheWingChairFromTheSceneAndTheParlour) {
  // 0 stands for the scene, where no close-up has to be opened first.
  for (const int from : {0, 9}) {
    if (from != 0) open(from);
    tapAt(in(from, "pill1").stageBounds().center());
    EXPECT_EQ(closeup(), 2) << from;
    toScene();
  }
}

TEST_F(Room20Test, TheWrongItemDoesNothing) {
  open(2);
  tap("pill1");
  select("ItemPill202");
  for (const auto& [number, hotspot] : {std::pair{9, "lampBtn"}, {1, "btn"}, {5, "btn"}}) {
    open(number);
    // Opening the close-up may be heard, so the log is emptied just before the tap that must stay
    // silent.
    sounds();
    tap(hotspot);
    EXPECT_THAT(sounds(), IsEmpty()) << number;
  }
  open(3);
  tap("meter");
  open(4);
  use("ItemMeter20", "btn");
  EXPECT_THAT(items(), ElementsAre("ItemPill202", "ItemMeter20"));
}

TEST_F(Room20Test, TheValveOpensOnceWhenLetGoNearTheMark) {
  openValve();
  // The setting moves by a tenth of the turn, so -400 would ask for -40 but stops at 0.
  for (const int degrees : {-400, 1730}) {  // Nothing is owed below zero, so this sets 173.
    turnValve(*this, degrees);
    release();
    wait(8s);
  }
  // The needle has crept up to the setting, and the band stays dark just outside it.
  EXPECT_NEAR(view("puzzle/arrow").rotation(), -7, 0.2);
  EXPECT_FALSE(view("puzzle/ready").visible());
  EXPECT_EQ(timesPlayed("MetalRotate"), 2);

  // From 173, another 90 would make 263 but stops at 210. The 41 back then leaves 169, which lies
  // inside the band where 173 did not.
  turnValve(*this, 900);
  release();
  turnValve(*this, -410);  // Down from the limit of 210.
  wait(1s);
  // The band is lit while the valve is still held, yet nothing opens before the release.
  EXPECT_FALSE(view("pill").visible());
  EXPECT_TRUE(view("puzzle/ready").visible());
  release();
  wait(1.1s);
  tap("meter");
  EXPECT_TRUE(canReach("pill"));
  EXPECT_EQ(timesPlayed("Water12"), 1);
  EXPECT_FALSE(inScene("stuck"));
}

TEST_F(Room20Test, TheMazeTakesThirteenMovesAndIgnoresButtonsWhileTheBallRolls) {
  open(8);
  const auto moves = mazeSolution();
  EXPECT_EQ(moves.size(), 13U);
  const Point start = view("ball").position();

  // The way up is blocked at the start, so the ball does not begin to roll.
  tap("upBtn");
  EXPECT_FALSE(view("ball").tweening());
  tap("downBtn");
  // Comes while the ball still rolls down and is lost: the position below is that of the downward
  // roll alone.
  tap("rightBtn");
  wait(1s);
  EXPECT_EQ(view("ball").position(), (Point{475, 174}));
  tap("resetBtn");
  EXPECT_EQ(view("ball").position(), start);

  for (const std::string& button : moves) {
    tap(button);
    wait(0.95s);
  }
  // The last move has solved the maze, so a reset no longer takes the ball back.
  tap("resetBtn");
  EXPECT_NE(view("ball").position(), start);
  wait(1s);
  EXPECT_FALSE(view("bg").visible() || inScene("maze"));
}

TEST_F(Room20Test, ThePiecesStopAtWallsAndEachOtherAndSnapToTheNearestCell) {
  emptySuitcase(*this);
  reachChest(*this);
  EXPECT_FALSE(canReach("camera2/screwdriver"));

  const Point start = piece(5).position();
  const Point grip = press(piece(3));
  const Point heart = piece(3).position();
  // The heart has room for one cell upward and none sideways, so it stops at -60 while the pointer
  // runs on to -200.
  moveTo(grip + Point{40, -200});
  EXPECT_EQ(piece(3).position(), (heart + Point{0, -60}));
  // The heart follows the pointer from where it stopped, without first making up the overrun: 29
  // back from -60 gives -31. On release that is nearer to -60 than to 0.
  moveTo(grip + Point{40, -171});
  EXPECT_EQ(piece(3).position(), (heart + Point{0, -31}));
  release();
  EXPECT_EQ(piece(3).position(), (heart + Point{0, -60}));
  // From -60 this ends at -30, exactly halfway, and the tie goes to the lower cell.
  drag(piece(3), {{0, 30}});
  EXPECT_EQ(piece(3).position(), heart);

  slide(20);
  tap("camera2/puzzle/resetBtn");
  EXPECT_EQ(piece(5).position(), start);
  EXPECT_EQ(safeSolution().size(), 31U);
  fetchLastPill(*this);
  EXPECT_TRUE(holds("ItemPill204") && inScene("doorDone") && view("doorDone").visible());
}

TEST_F(Room20Test, TheChestInTheBoxRoomShowsThePiecesWhereTheyWereLeft) {
  emptySuitcase(*this);
  reachChest(*this);
  const auto miniaturesAgree = [] {
    for (int number = 1; number <= tolvane::room20::SafeBoard::PIECES; ++number) {
      const Point at = piece(number).position();
      for (const char* chest : {"camera1/pieces/item", "rightDoorOpen/pieces/item"}) {
        if (view(chest, number).position() != at) return false;
      }
    }
    return true;
  };
  const Point blueAtStart = view("camera1/pieces/item7").position();
  slide(5);
  // Without this, the miniatures would also agree if nothing had moved at all.
  EXPECT_NE(view("camera1/pieces/item7").position(), blueAtStart);
  EXPECT_TRUE(miniaturesAgree());
  tap("camera2/puzzle/resetBtn");
  EXPECT_TRUE(miniaturesAgree());
}

TEST_F(Room20Test, TheCardBesideTheLockIsHeldUpCloseOverItAndPutBackByATapOrTheBackButton) {
  emptySuitcase(*this);
  reachChest(*this);
  ASSERT_FALSE(view("camera2/wayCard").visible());

  tap("camera2/wayCardBtn");
  EXPECT_TRUE(view("camera2/wayCard").visible());
  const Point heart = piece(3).position();
  // This press would grip the heart if the card were not above it. The card takes it instead and
  // is put away.
  pressAt(heart + Point{60, 60});
  moveTo(heart + Point{60, 0});
  release();
  EXPECT_EQ(piece(3).position(), heart) << "the card lies over the lock";
  EXPECT_FALSE(view("camera2/wayCard").visible());

  tap("camera2/wayCardBtn");
  tapAt({425, 270});
  EXPECT_FALSE(view("camera2/wayCard").visible());
  EXPECT_EQ(closeup(), 6);

  tap("camera2/wayCardBtn");
  back();
  EXPECT_FALSE(view("camera2/wayCard").visible());
  EXPECT_TRUE(view("camera2").visible()) << "the first step back puts the card back, not the chest";
  // The same lock answers again now that the card is gone.
  drag(piece(3), {{0, -60}});
  EXPECT_EQ(piece(3).position(), (heart + Point{0, -60}));
}

/// The layouts drawn on the card beside the chest's lock, in order, read from its artwork.
std::vector<tolvane::room20::SafeBoard> cardLayouts() {
  std::ifstream file(std::filesystem::path(QUORLITH_SOURCE) / "art/rooms/room20/box-room.svg");
  const std::string art{std::istreambuf_iterator<char>(file), {}};
  // Indexes into itemPosition, counted from 0, while piece() counts from 1: the heart is 2 here
  // and piece 3 elsewhere.
  const std::map<std::string, int> pieces{{"yellow", 0}, {"green", 1}, {"heart", 2}, {"brown", 3},
                                          {"purple", 4}, {"pink", 5},  {"blue", 6}};
  // Expects the attributes in exactly this order and whole numbers without a sign. A piece written
  // otherwise is passed over and shows up as a count below seven.
  const std::regex use(R"re(<use href="#(\w+)-piece" x="(\d+)" y="(\d+)"/>)re");
  std::vector<tolvane::room20::SafeBoard> layouts;
  for (std::size_t at = 0; (at = art.find("<g id=\"way-", at)) != std::string::npos; ++at) {
    // The searched text is 11 characters long, so this looks at the one right after it, which is a
    // digit for a layout.
    if (std::isdigit(art.at(at + 11)) == 0) continue;  // "way-card", the card itself
    const auto drawing = art.begin() + static_cast<std::ptrdiff_t>(at);
    // Stops at the first closing tag, so a layout must not contain a group of its own.
    const auto end = art.begin() + static_cast<std::ptrdiff_t>(art.find("</g>", at));
    tolvane::room20::SafeBoard board;
    std::set<int> drawn;
    for (std::sregex_iterator it(drawing, end, use), none; it != none; ++it) {
      const int piece = pieces.at((*it)[1]);
      // The small board's first cell has its corner at (16, 16); a cell is 60.
      board.itemPosition.at(piece) = {(std::stoi((*it)[2]) - 16) / 60,
                                      (std::stoi((*it)[3]) - 16) / 60};
      // An x of 136 gives (136 - 16) / 60, column 2.
      drawn.insert(piece);
    }
    EXPECT_EQ(drawn.size(), 7U) << "layout " << layouts.size() + 1 << " draws every piece once";
    layouts.push_back(board);
  }
  return layouts;
}

TEST(Room20Card, ItsSixLayoutsLieInOrderOnAShortestWayToThePocket) {
  using tolvane::room20::SafeBoard;
  const auto layouts = cardLayouts();
  ASSERT_EQ(layouts.size(), 6U);
  std::size_t drags = 0;
  // A new board holds the starting layout.
  SafeBoard from;
  for (const SafeBoard& layout : layouts) {
    const auto there = [&layout](const SafeBoard& board) { return board == layout; };
    // The shortest ways between neighbouring layouts add up to the length of the whole solution
    // only if every layout lies on a shortest way and in this order. A detour makes the sum
    // larger.
    drags += play::shortestSolution<Slide>(from, eachSafeDrag, there).size();
    from = layout;
  }
  drags +=
      play::shortestSolution<Slide>(from, eachSafeDrag, std::mem_fn(&SafeBoard::solved)).size();
  EXPECT_EQ(drags, safeSolution().size());
}

TEST_F(Room20Test, TheHeartOpensTheChestOnlyWhenItFillsThePocket) {
  emptySuitcase(*this);
  reachChest(*this);
  const auto& slides = safeSolution();
  slide(slides.size() - 1);
  ASSERT_EQ(slides.back().item, 3);
  ASSERT_EQ(piece(3).position(), Point(466, 161)) << "over the pocket, at the top";

  // 161 and 180 make 341, one cell of 60 short of the place that opens the chest.
  drag(piece(3), {{0, 180}});
  EXPECT_EQ(piece(3).position(), Point(466, 341)) << "half in the corridor, half in the pocket";
  wait(1.1s);
  EXPECT_FALSE(canReach("camera2/screwdriver"));
  drag(piece(3), {{0, 60}});
  wait(1.1s);
  EXPECT_TRUE(canReach("camera2/screwdriver"));
}

TEST_F(Room20Test, AKnobMayLieHalfATurnFromItsTarget) {
  emptySuitcase(*this);
  reachChest(*this);
  slide();
  wait(1.1s);
  tap("camera2/screwdriver");
  open(3);
  use("ItemScrewdriver20", "btn");
  tap("boxBtn");
  // Left at its place while the puzzle is put away; the knob is not turned again afterwards.
  tap("puzzle/knob1", 7);
  back();
  EXPECT_EQ(closeup(), 3);

  tap("boxBtn");
  tap("puzzle/knob2", 9);
  sounds();
  tap("puzzle/knob3", 6);
  // Six taps but two clicks: the second turn solves the puzzle, and the other four taps are
  // ignored.
  EXPECT_THAT(sounds(), ElementsAre("Click", "Click", "Unlock"));
  wait(1.1s);
  EXPECT_TRUE(canReach("pill"));
}

TEST_F(Room20Test, TheLockSleepsUntilTheFifthPillAndTurnsAWrongCodeBack) {
  fillAllButOne();
  tap("btn1");
  tap("key");
  // The stripe still stands at 170, away from every digit, and the tap has not moved it.
  EXPECT_EQ(view("btn1/stripe").y(), 170);
  EXPECT_FALSE(view("key").tweening());
  EXPECT_FALSE(view("doorDone").visible());

  use("ItemPill203", "btn");
  EXPECT_TRUE(view("doorDone").visible());
  EXPECT_EQ(view("btn1/stripe").y(), 0) << "digit 0";
  EXPECT_EQ(view("btn2/stripe").y(), 0);
  // The wheel wraps after ten digits, so 19 taps show 9. The second wheel is still at 0, which
  // makes the code wrong.
  tap("btn1", 19);
  tap("key");
  wait(0.9s);
  // The wheels can be set while the key turns back, though the key itself takes no tap until it
  // rests at -90.
  tap("btn2", 4);
  tap("key");  // It is still turning back.
  wait(3s);
  EXPECT_EQ(view("key").rotation(), -90);
  EXPECT_FALSE(inScene("doorOpen"));

  tap("key");
  wait(1.7s);
  EXPECT_EQ(closeup(), 0);
  EXPECT_TRUE(inScene("doorOpen"));
}

TEST_F(Room20Test, ADoubleTapOnTheDoorAsksOnceAndYesLeadsToHeaven) {
  unlockDoor();
  back();
  wait(1s);
  sounds();
  tap("doorOpen", 2);
  wait(0.3s);
  EXPECT_EQ(timesPlayed("God"), 1);
  EXPECT_FALSE(room().won());
  answer("yesBtn");
  EXPECT_FALSE(inHell());
}

TEST_F(Room20Test, TheDoorInTheParlourAsksTooAndNoLeadsToHell) {
  unlockDoor();
  wait(1s);
  open(9);
  tap("doorOpen");
  EXPECT_EQ(room().backBtn(), nullptr);
  answer("noBtn");
  EXPECT_TRUE(inHell());
}

}  // namespace
}  // namespace play::room20
