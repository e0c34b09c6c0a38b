#include "play/solutions/room17.h"

#include "game/game_test.h"
#include "tolvane/game.h"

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
};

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
    EXPECT_FALSE(holds("ItemGreenKey17"));
    back();
    wait(1.1s);
    EXPECT_TRUE(holds("ItemGreenKey17") && !inScene("safeOpen")) << wall;
  }

  tapAt({150, 110});
  use("ItemGreenKey17", "safe/btn");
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
  sounds();
  wait(0.7s);
  tapAt({490, 270});  // Must not bring the solved puzzle back.
  wait(0.4s);
  EXPECT_THAT(sounds(), ElementsAre("Click", "HeavyIron"));
  EXPECT_EQ(closeup(), 0);
  tap("door_open");
  EXPECT_TRUE(room().won());
}

TEST_F(Room17Test, StraightTilesMayLieEitherWayAndCrossesAnyWay) {
  getTools();
  openWallPuzzle(*this);
  turnTiles(*this);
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
