/*
 * Checks room 6 from the collecting of its things to the breaking of its door. STEPS holds the
 * order in which the table accepts its parts; takeAllInSight and cutBand gather those parts, and
 * the tests then use them on bigBtn. cutBand needs the key and the band from takeAllInSight and
 * leaves close-up 2 open, so the tests go back to close-up 4 before the next part.
 */
#include "game/game_test.h"

namespace play {
namespace {

// One part for the table: the item used on bigBtn, the scene's element that must appear with it,
// and a sound that must be among those played.
struct Step {
  const char* item;
  const char* mirror;
  const char* sound;
};

constexpr Step STEPS[] = {{"ItemSnowboard6", "boardOnTable", "PlaceCardboard"},
                          {"ItemCorkscrew6", "holesInBoard", "CutCardboard"},
                          {"ItemPens6", "pensOnBoard", "WoodStump"},
                          {"ItemBandCut6", "bandOnPens", "MetalRotate"},
                          {"ItemBall6", "bandInPlace", "HeavySlide"}};

class Room6Test : public GameTest {
 protected:
  void SetUp() override { enter(6); }

  void takeAllInSight() {
    open(4);
    tap("screwBtn");
    open(3);
    tap("btn");
    tap("ball");
    open(1);
    tap("btnBand");
    tap("btn2");
    // The first tap only moves the hat; the second takes the key.
    tap("btn", 2);
  }

  void cutBand() {
    open(2);
    use("ItemKey6", "btn");
    tap("btn");
    combine("ItemKnife6", "ItemBand6");
    wait(1s);
  }

  // The hotspot must already be in reach. sounds() comes after select, so that whatever choosing
  // the item plays isn't taken for the hotspot's answer.
  void expectRefused(const std::string& item, std::string_view hotspot) {
    select(item);
    sounds();
    tap(hotspot);
    EXPECT_TRUE(holds(item)) << item;
    EXPECT_THAT(sounds(), IsEmpty()) << item;
  }
};

TEST_F(Room6Test, TheHatMovesBeforeTheKeyIsTakenAndTheBandLeavesThePens) {
  open(1);
  sounds();
  tap("btn");
  EXPECT_THAT(sounds(), ElementsAre("Collect"));
  EXPECT_THAT(items(), IsEmpty());
  EXPECT_TRUE(inScene("hiddenHat"));
  EXPECT_FALSE(inScene("hat"));

  tap("btn");
  tap("btnBand");
  EXPECT_THAT(items(), ElementsAre("ItemKey6", "ItemBand6"));
  EXPECT_FALSE(canReach("btn"));
  EXPECT_FALSE(inScene("band"));
  EXPECT_TRUE(inScene("pens"));
}

TEST_F(Room6Test, OnlyTheKeyOpensTheDrawerAndMakesRoomForTheKnife) {
  takeAllInSight();
  ASSERT_EQ(items().size(), 6U);
  open(2);
  expectRefused("ItemCorkscrew6", "btn");

  // Six items fill the inventory, so the knife fits only because the key is used up here.
  use("ItemKey6", "btn");
  EXPECT_FALSE(holds("ItemKnife6"));
  wait(0.6s);
  EXPECT_THAT(sounds(), testing::IsSupersetOf({"Unlock", "HeavySlide"}));
  tap("btn");
  EXPECT_TRUE(holds("ItemKnife6"));
  EXPECT_TRUE(inScene("openDrawer"));
  EXPECT_FALSE(inScene("openDrawer/knife"));
}

TEST_F(Room6Test, TheCorkscrewIsTakenByItsWormAsByItsHandle) {
  open(4);
  const engine::Rect drawn = view("screw").stageBounds();
  EXPECT_TRUE(view("screwBtn").stageBounds().contains(drawn));
  tapAt({drawn.right() - 6, drawn.y + 10});
  EXPECT_THAT(items(), ElementsAre("ItemCorkscrew6"));
}

TEST_F(Room6Test, TheTableTakesEachPartOnlyInItsTurnAndNeverTheUncutBand) {
  takeAllInSight();
  for (const Step& step : STEPS) {
    SCOPED_TRACE(step.item);
    // The cut band is the one part not yet in the inventory when its turn comes, so the whole band
    // is tried first and must be refused.
    if (!holds(step.item)) {
      expectRefused("ItemBand6", "bigBtn");
      cutBand();
    }
    open(4);
    for (const std::string& other : items()) {
      if (other != step.item) expectRefused(other, "bigBtn");
    }
    EXPECT_FALSE(inScene(step.mirror));
    use(step.item, "bigBtn");
    EXPECT_THAT(sounds(), Contains(step.sound));
    EXPECT_TRUE(inScene(step.mirror));
  }
  EXPECT_THAT(items(), IsEmpty());
}

TEST_F(Room6Test, TheDoorBreaksOnceWhenTheBallReachesIt) {
  takeAllInSight();
  cutBand();
  open(4);
  for (const Step& step : STEPS) use(step.item, "bigBtn");
  tap("bigBtn");
  EXPECT_EQ(closeup(), 0);
  EXPECT_FALSE(canReach("closeup_btn_4"));
  wait(0.3s);
  EXPECT_FALSE(inScene("openDoor"));
  EXPECT_FALSE(canReach("doorOpen"));

  open(3);  // Looking away does not stop the ball.
  sounds();
  wait(2s);
  EXPECT_THAT(sounds(), ElementsAre("BreakWood", "OpenDoorSound"));
  EXPECT_TRUE(view("openDoor").showing());
  toScene();
  EXPECT_FALSE(inScene("ballInPlace"));
  // ballInPlace has left the scene, but the flier's origin can still be mapped to the stage to
  // tell where the ball ended.
  EXPECT_TRUE(view("doorOpen").stageBounds().contains(view("ballInPlace/flier").localToStage({})));
  EXPECT_TRUE(canReach("doorOpen"));
}

}  // namespace
}  // namespace play
