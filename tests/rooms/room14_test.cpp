/*
 * Plays room 14's flashlight, wheels, light game, pipes and door, and proves by search that the
 * pipe puzzle has one answer. The light game and the pipes depend on each other: three won rounds
 * give the pressure and laid pipes give the way, and the water runs only with both. The search
 * walks the manifold's artwork from inlet to outlet, trying each turning of each pipe it meets,
 * and notes whether the drawn rotations already make that way.
 */
#include "play/solutions/room14.h"

#include <algorithm>
#include <map>
#include <utility>

#include "game/game_test.h"
#include "tolvane/game.h"
#include "tolvane/puzzles/grid.h"
#include "tolvane/puzzles/turning_tiles.h"
#include "tolvane/ui/inventory.h"

namespace play {
namespace {

using namespace room14;
using tolvane::Cell;
using tolvane::Inventory;

class Room14Test : public GameTest {
 protected:
  void SetUp() override { enter(14); }

  static void hand(const std::string& type) { Inventory::addItem(type, {400, 300}); }
};

// Selection counts both when the closeup opens and while it is open, so the item is chosen
// beforehand, swapped, chosen again and finally dropped.
TEST_F(Room14Test, TheNumbersShowOnlyWhileTheLitFlashlightIsSelected) {
  hand("ItemFlashlightOn14");
  hand("ItemWrench14");
  select("ItemFlashlightOn14");
  open(3);
  EXPECT_TRUE(view("numbers").showing());
  select("ItemWrench14");
  EXPECT_FALSE(view("numbers").showing());
  select("ItemFlashlightOn14");
  EXPECT_TRUE(view("numbers").showing());
  deselect();
  EXPECT_FALSE(view("numbers").showing());
}

TEST_F(Room14Test, TheInventoryListenerEndsWithTheRoom) {
  const engine::Ref<Inventory> inventory = *Inventory::_instance;
  ASSERT_TRUE(inventory->events.connected());
  tolvane::Game::_instance->gotoRoom(2);
  wait(1s);
  // The inventory has to outlive the room for the next check to mean anything: a listener left on
  // it would still be called after its room is gone.
  ASSERT_TRUE(inventory);
  EXPECT_FALSE(inventory->events.connected());
}

TEST_F(Room14Test, TheSolvedWheelsStayPutAndTheCoverOpensBehindThePlayersBack) {
  open(4);
  tap("btn");
  dial("zoomin/num", 1, "7285");
  tap("zoomin/num1");
  // The complete code locks the wheels, so the extra tap leaves the 7 in place.
  EXPECT_EQ(tolvane::symbolOn(view("zoomin/num1")), '7');
  back();
  EXPECT_EQ(closeup(), 4);
  back();
  wait(1s);
  EXPECT_TRUE(inScene("wrench"));
  open(4);
  tap("wrench");
  EXPECT_THAT(items(), ElementsAre("ItemWrench14"));
}

TEST_F(Room14Test, AWrongLightLosesOnlyItsRoundAndTapsDuringTheShowAreIgnored) {
  open(5);
  winRound(*this);
  std::vector<int> lights = watchLights(*this);
  ASSERT_EQ(lights.size(), 5);
  // Maps 1 to 2, 2 to 3 and 3 to 1, so the light is always a real one and always wrong.
  lights.back() = lights.back() % 3 + 1;
  for (const int light : lights) tap(view("light", light));
  // The gauge keeps the one round won. Each further round adds 75 degrees: 165 becomes 240, shown
  // as -120, and the third brings the one in closeup 7 to -45.
  EXPECT_EQ(view("arrow").rotation(), 165);

  const std::vector<int> again = watchLights(*this);
  EXPECT_EQ(again.size(), 5) << "the round won before still counts";
  for (const int light : again) tap(view("light", light));
  wait(1s);
  EXPECT_EQ(view("arrow").rotation(), -120);
  EXPECT_FALSE(inScene("lights"));

  tap("offBtn");
  sounds();
  for (int light = 1; light <= 3; ++light) tap(view("light", light));
  EXPECT_THAT(sounds(), IsEmpty());
  wait(7s);
  // The show is over by now, but the round still waits for its answer, so a new one cannot be
  // started.
  EXPECT_FALSE(canReach("offBtn"));
}

TEST_F(Room14Test, TheCounterUnderTheLampsShowsWhereTheRoundStandsHereAndInTheScene) {
  open(5);
  // Gives one number for each of six steps, 0 for a hidden one. As traced below, 1 is a step not
  // yet shown, 2 one shown and 3 one answered correctly.
  const auto pips = [](const View& board) {
    std::vector<int> frames;
    for (int step = 1; step <= 6; ++step) {
      const View& pip = board.child("step", step);
      frames.push_back(pip.visible() ? pip.frame() : 0);
    }
    return frames;
  };
  const View& board = *room().topCloseup();
  const View& inTheScene = view("switchboard");
  EXPECT_THAT(pips(board), testing::Each(0));

  const std::vector<int> lights = watchLights(*this);
  EXPECT_THAT(pips(board), ElementsAre(2, 2, 2, 2, 0, 0));
  tap(view("light", lights[0]));
  EXPECT_THAT(pips(board), ElementsAre(3, 2, 2, 2, 0, 0));
  EXPECT_EQ(pips(inTheScene), pips(board));
  // A wrong second light clears the whole row, including the first step that was right.
  tap(view("light", lights[1] % 3 + 1));
  EXPECT_THAT(pips(board), ElementsAre(1, 1, 1, 1, 0, 0));

  winRound(*this);
  EXPECT_THAT(pips(board), ElementsAre(3, 3, 3, 3, 0, 0));
  tap("offBtn");
  EXPECT_THAT(pips(board), ElementsAre(1, 1, 1, 1, 1, 0));
}

TEST_F(Room14Test, TheWheelWaitsForThePressureAndTheWaterKeepsToTheWay) {
  open(7);
  layPipes(*this);
  // Also empties the record, so the silence expected below covers just the four taps that follow.
  EXPECT_THAT(sounds(), Contains("HeavyIron"));
  tap("wheel");
  tap("pipe1");
  tap("pipe41");
  tap("nut");
  EXPECT_THAT(sounds(), IsEmpty());

  open(5);
  for (int round = 0; round < 3; ++round) winRound(*this);
  EXPECT_FALSE(canReach("offBtn"));
  EXPECT_TRUE(inScene("lights"));
  open(7);
  EXPECT_EQ(view("arrow").rotation(), -45);
  sounds();
  // The second tap comes while the wheel is already turning and must not start the water again.
  tap("wheel", 2);
  wait(2s);
  EXPECT_THAT(sounds(), ElementsAre("MetalRotate", "Water", "MetalDrop"));
  // Pipe 7 is crossed twice and shows water in both directions, while pipe 29 lies off the way and
  // stays dry on frame 1.
  for (const auto& [pipe, frame] : {std::pair{1, 2}, {5, 3}, {7, 4}, {28, 2}, {29, 1}})
    EXPECT_EQ(view("pipe", pipe).frame(), frame) << pipe;
  tap("nut");
  EXPECT_THAT(items(), ElementsAre("ItemNut14"));
}

TEST_F(Room14Test, TheWheelWaitsForThePipes) {
  open(5);
  for (int round = 0; round < 3; ++round) winRound(*this);
  open(7);
  sounds();
  tap("wheel");
  EXPECT_THAT(sounds(), IsEmpty());
}

TEST_F(Room14Test, TheDoorKeepsTheWrenchUntilItHasItsNutAndIsLeftFromTheSceneToo) {
  hand("ItemWrench14");
  hand("ItemNut14");
  open(6);
  use("ItemWrench14", "btn");
  // A refused wrench is not used up; the door needs it again after the nut.
  EXPECT_TRUE(holds("ItemWrench14"));
  use("ItemNut14", "btn");
  back();
  // Back in the scene, the nut now on the door has to lead to closeup 6 as well.
  tapAt(view("nut").stageBounds().center());
  ASSERT_EQ(closeup(), 6);
  use("ItemWrench14", "btn");
  back();
  EXPECT_FALSE(canReach("doorOpen"));
  wait(1s);
  tap("doorOpen");
  EXPECT_TRUE(room().won());
}

/// Every way through the manifold's artwork that some turning of its pipes would make.
class Ways {
 public:
  explicit Ways(const View& manifold) {
    for (const View* pipe : manifold.numbered("pipe", 1, 41))
      pipes_[BOARD.cellAt(pipe->position())] = pipe;
    // The outlet is the cell just right of the last pipe, so a way counts only once it has left
    // that pipe.
    outlet_ = BOARD.cellAt(manifold.child("lastPipe").bounds().origin()) + SIDES[RIGHT];
    follow(BOARD.cellAt(manifold.child("firstPipe").bounds().center()), RIGHT, true);
  }

  struct Way {
    std::vector<std::string> pipes;
    bool asDrawn;
  };
  std::vector<Way> found;

 private:
  // Cells are 66 square: 594 / 9 across and 330 / 5 down.
  static constexpr tolvane::Grid BOARD{{140, 100, 594, 330}, 9, 5};
  /// Clockwise. An unturned bend joins the first two.
  static constexpr std::array<Cell, 4> SIDES{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
  static constexpr int RIGHT = 0;

  // Enters `cell` while moving towards `heading`, an index into SIDES, and tries every exit.
  // `asDrawn` stays true only while each pipe so far already lies as needed. The outlet is tested
  // first because it need not hold a pipe.
  void follow(Cell cell, int heading, bool asDrawn) {
    if (cell == outlet_) found.push_back({passed_, asDrawn && crossedAsDrawn()});
    if (!pipes_.contains(cell)) return;
    const View& pipe = *pipes_[cell];
    const bool crossing = pipe.kind() == "CrossPipe";
    const bool again = std::ranges::count(passed_, pipe.name()) > 0;
    // Only a crossing may be passed again. It leads straight on, so the walk still ends: every
    // other pipe is used once at most.
    if (again && !crossing) return;

    const int turns = tolvane::quarterTurnsOf(pipe.rotation());
    const auto leave = [&](int side, bool drawn) {
      follow(cell + SIDES[side], side, asDrawn && drawn);
    };
    passed_.push_back(pipe.name());
    if (crossing) {
      crossings_.push_back({pipe.name(), turns % 2 == heading % 2});
      leave(heading, true);
      crossings_.pop_back();
    } else if (pipe.kind() == "StraightPipe") {
      leave(heading, turns % 2 == heading % 2);
    } else {
      // A bend turned t times joins sides t and t + 1. Moving right (0) means coming in through
      // side 2: leaving down (1) needs sides 1 and 2, hence one turn, and leaving up (3) needs
      // sides 2 and 3, hence two.
      leave((heading + 1) % 4, turns == (heading + 1) % 4);
      leave((heading + 3) % 4, turns == (heading + 2) % 4);
    }
    // Takes the pipe off again so that the caller's next branch starts from its own path; `found`
    // has kept copies.
    passed_.pop_back();
  }

  /// The water shows in a crossing's upper pipe, or in both of a crossing that it passes twice.
  bool crossedAsDrawn() const {
    // Can only be judged at the end of a way, since a second pass may come long after the first.
    return std::ranges::all_of(crossings_, [this](const auto& pass) {
      return pass.second || std::ranges::count(passed_, pass.first) > 1;
    });
  }

  // Points into the manifold given to the constructor, which must outlive this object.
  std::map<Cell, const View*> pipes_;
  Cell outlet_;
  std::vector<std::string> passed_;
  /// Each crossing passed so far, and whether along its upper pipe.
  std::vector<std::pair<std::string, bool>> crossings_;
};

TEST_F(Room14Test, TheFirst28PipesAsDrawnAreTheOnlyWayFromInletToOutlet) {
  const View manifold("CloseupRoom14_7");
  const Ways ways(manifold);
  ASSERT_EQ(ways.found.size(), 1);
  EXPECT_TRUE(ways.found[0].asDrawn);

  // Pipe 7 is listed here and again by the loop, so the way has 29 entries for 28 pipes. Their
  // order is not compared.
  std::vector<std::string> wanted{"pipe7"};  // Passed twice.
  for (const View* pipe : manifold.numbered("pipe", 1, 28)) wanted.push_back(pipe->name());
  EXPECT_THAT(ways.found[0].pipes, testing::UnorderedElementsAreArray(wanted));
}

}  // namespace
}  // namespace play
