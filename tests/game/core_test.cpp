// The room base and the inventory.
#include "engine/renderer.h"
#include "game/game_test.h"
#include "tolvane/fx_sounds.h"
#include "tolvane/game.h"
#include "tolvane/main.h"
#include "tolvane/ui/combinations.h"
#include "tolvane/ui/intro_screen.h"
#include "tolvane/ui/inventory.h"
#include "tolvane/utils.h"

namespace play {
namespace {

using tolvane::Game;
using tolvane::Inventory;
using tolvane::InventoryEvent;

// Starts each test in room 2. Tests that need another room, or one that is still coming in, call
// start, enter or open again themselves.
class CoreTest : public GameTest {
 protected:
  void SetUp() override { enter(2); }

  static void give(const std::vector<std::string>& types) {
    for (const std::string& type : types) Inventory::addItem(type, {400, 300});
  }
  static const View& narrator() { return Game::_instance->intro(); }
};

// The two taps bracket the landing: at 0.55 s the hammer ignores a tap, at 0.6 s it can be
// selected. "na" is the type reported while nothing is selected.
TEST_F(CoreTest, AnItemReactsOnceItHasLandedAndASeventhIsLost) {
  give({"ItemHammer1"});
  wait(0.55s);
  tap("Inventory/ItemHammer1");
  EXPECT_EQ(Inventory::getSelectedType(), "na");
  wait(0.05s);
  tapAt({904, 44});
  EXPECT_EQ(Inventory::getSelectedType(), "ItemHammer1");

  // Dropping an item for want of a slot fails a test unless it is expected. Here the hammer and
  // five more fill the six slots, and ItemKeyGreen2 is the seventh.
  mayLoseItems = true;
  give({"ItemTip1", "ItemHandle1", "ItemScissors2", "ItemCardboard2", "ItemPlasticine2",
        "ItemKeyGreen2"});
  EXPECT_FALSE(holds("ItemKeyGreen2"));
  EXPECT_EQ(items().size(), 6);
}

TEST_F(CoreTest, AThingStaysWhereItLiesWhileNoSlotIsFree) {
  give({"ItemHammer1", "ItemTip1", "ItemHandle1", "ItemScissors2", "ItemPlasticine2",
        "ItemKeyGreen2"});
  open(2);
  tap("btn");
  // Time for a delayed removal to show itself: the card must still be there, seen and in the
  // scene, after a refused tap. Once a slot is free, the same tap takes it at once.
  wait(1s);
  EXPECT_TRUE(view("bucketCard").visible() && inScene("bucketCard"));
  EXPECT_FALSE(holds("ItemCardboard2"));

  Inventory::_instance->removeItemOfType("ItemHammer1");
  tap("btn");
  EXPECT_FALSE(view("bucketCard").visible() || inScene("bucketCard"));
  EXPECT_TRUE(holds("ItemCardboard2"));
}

TEST_F(CoreTest, OnlySelectingAndDeselectingAreAnnounced) {
  std::vector<std::string> heard;
  Inventory::_instance->events.connect(room(), [&](const InventoryEvent& event) {
    // This holds for a deselection too, so the event must go out while the item still counts as
    // selected.
    EXPECT_EQ(Inventory::getSelectedType(), event.itemId);
    heard.push_back((event.type == InventoryEvent::ITEM_SELECTED ? "+" : "-") + event.itemId);
  });
  give({"ItemHandle1", "ItemHammer1", "ItemTip1"});
  select("ItemHammer1");
  deselect();
  select("ItemHammer1");
  combine("ItemTip1", "ItemHandle1");
  // The tip was selected and the handle tapped, so the screwdriver takes the handle's place, ahead
  // of the hammer.
  EXPECT_THAT(items(), ElementsAre("ItemScrewdriver1", "ItemHammer1"));
  EXPECT_EQ(Inventory::getSelectedType(), "na");
  EXPECT_FALSE(narrator().visible()) << "the tutorial's reports count only in the tutorial";

  select("ItemScrewdriver1");
  EXPECT_TRUE(view("Inventory/bg1").visible());
  Inventory::_instance->removeItemOfType("ItemScrewdriver1");
  EXPECT_FALSE(view("Inventory/bg1").visible());
  // Besides the one deliberate deselection there is no "-": switching from the hammer to the tip,
  // using up the tip in a combination and removing the selected screwdriver all end a selection
  // silently.
  EXPECT_THAT(heard, ElementsAre("+ItemHammer1", "-ItemHammer1", "+ItemHammer1", "+ItemTip1",
                                 "+ItemScrewdriver1"));
}

TEST_F(CoreTest, EveryPairCombinesInEitherOrderIntoItsResultWhereTheTappedItemLay) {
  std::vector<std::string> heard;
  Inventory::_instance->events.connect(
      room(), [&](const InventoryEvent& event) { heard.push_back(event.itemId); });
  ASSERT_EQ(tolvane::combinations().size(), 22U) << "the game has 22 recipes";
  for (const auto& recipe : tolvane::combinations()) {
    const std::string one(recipe.first);
    const std::string other(recipe.second);
    const std::string result(recipe.result);
    // Both orders of each recipe are tried, 44 runs in all, since a player may select either item
    // first.
    for (const auto& [selected, tapped] : {std::pair{one, other}, {other, one}}) {
      const std::string pair = selected + " then " + tapped;
      Inventory::_instance->clearAll();
      // The hammer in front takes the first place, so the pair is combined further back and the
      // result has to find the tapped item's position rather than the first one.
      give({"ItemHammer1", selected, tapped});
      select(selected);
      // Forgets the announcement of the selection just made, so that the check below hears the
      // combination alone.
      heard.clear();
      const View& pressed = *Inventory::_instance->findItem(tapped);
      // Copied before the tap, because the combination uses up the tapped item.
      const Point from = pressed.position();
      tap(pressed);
      const View* made = Inventory::_instance->findItem(result);
      ASSERT_NE(made, nullptr) << pair;
      EXPECT_EQ(made->position(), from) << pair;
      EXPECT_EQ(Inventory::getSelectedType(), "na") << pair;
      EXPECT_THAT(heard, IsEmpty()) << pair;
      wait(0.6s);
      EXPECT_THAT(items(), ElementsAre("ItemHammer1", result)) << pair;
    }
  }
}

TEST_F(CoreTest, AWinFreezesGrowsAndLeadsOnToTheNextPremise) {
  give({"ItemScissors2"});
  open(1);
  // Empties the list of sounds heard so far, so that the next check starts at the win. "Click"
  // then comes from the close-up being closed, "Success" from the win itself.
  sounds();
  room().roomReady();
  EXPECT_THAT(sounds(), ElementsAre("Click", "Success"));
  EXPECT_EQ(room().backBtn(), nullptr);
  EXPECT_FALSE(canReach("closeup_btn_1"));

  wait(0.4s);
  // Halfway through the 0.8 s that the win takes, the room is partly faded. It grows about (425,
  // 270), so that point must stay where it is on the stage.
  EXPECT_DOUBLE_EQ(room().alpha(), 0.75);
  EXPECT_LT(distance(room().localToStage({425, 270}), {425, 270}), 1e-9);
  wait(0.4s);
  EXPECT_EQ(room().roomId(), 3);
  EXPECT_THAT(items(), IsEmpty());
  // Winning room 2 alone does not move the progress on, as room 1 before it is still open.
  EXPECT_EQ(tolvane::Main::_instance->gameInfo.curChapter, 0) << "room 1 has not been won";

  wait(0.95s);
  EXPECT_FALSE(narrator().visible());
  // The premise starts between 0.95 and 1 s after the check of the new room, with the sound "God",
  // and it covers the hotspots.
  wait(0.05s);
  EXPECT_THAT(sounds(), ElementsAre("God"));
  EXPECT_FALSE(canReach("closeup_btn_1"));
}

TEST_F(CoreTest, TheHotspotsWakeWhenTheEntranceHasSettled) {
  // A second tap on a chapter, or on the last room's door, lands in a room that is still coming
  // in: it opens nothing there.
  start({.room = 2});
  // The bounds are read anew for each tap, so that the point follows the hotspot while the room is
  // coming in.
  const auto tapHotspot = [this] { tapAt(room().child("closeup_btn_1").stageBounds().center()); };
  // The taps fall at 0, 0.4 and 0.78 s and must do nothing; the one at 0.83 s opens the close-up.
  // The entrance therefore has to settle between the last two.
  for (const Seconds step : {0.0s, 0.4s, 0.38s}) {
    wait(step);
    tapHotspot();
    EXPECT_EQ(closeup(), 0);
  }
  wait(0.05s);
  tapHotspot();
  EXPECT_EQ(closeup(), 1);
}

// Starts one of each thing that could outlast a room: a loop, a timer, an open close-up with its
// back button, and a lifted view. Five seconds in the menu are enough for the 0.5 s timer and the
// premise to have sounded if they still ran.
TEST_F(CoreTest, WhatARoomStartedEndsWhenItIsLeft) {
  start({.room = 2});
  room().playLoop("Wind");
  room().after(0.5s, [] { give({"ItemScissors2"}); });
  room().openCloseup(1);
  View& lifted = room().make();
  lifted.setName("lifted");
  room().lift(lifted);

  leaveForMenu();
  sounds();
  wait(5s);
  EXPECT_THAT(sounds(), IsEmpty()) << "neither the item nor the premise";
  EXPECT_FALSE(loops("Wind"));
  // Searched from Main, so that a view left behind outside the room would be found as well.
  EXPECT_EQ(tolvane::Main::_instance->find("lifted"), nullptr);
  EXPECT_EQ(tolvane::Main::_instance->find("BackButton"), nullptr);
}

TEST_F(CoreTest, AnOpenCloseupKeepsTheSceneFromBeingDrawnUnlessItIsSeenThrough) {
  // Room 1's door has a few clear pixels at its edges; room 4's note is held up before the class.
  for (const auto& [number, closeup, seeThrough] : {std::tuple{1, 1, false}, {4, 6, true}}) {
    start({.room = number});
    wait(2s);
    // The pictures of the room without its close-ups, gathered to be recognised in the frame by
    // their pointers.
    std::vector<engine::PicturePtr> scene;
    for (const auto& child : room().children())
      if (dynamic_cast<const tolvane::Closeup*>(child.get()) == nullptr)
        child->collectPictures(scene);
    room().openCloseup(closeup);
    // Kept in a variable because drawn holds pointers to its sprites.
    const engine::DrawList frame = Engine::stage().frame();
    const auto drawn = engine::visibleSprites(frame, engine::Stage::AREA);
    const bool sceneDrawn = std::ranges::any_of(drawn, [&](const engine::Sprite* sprite) {
      return std::ranges::find(scene, sprite->picture) != scene.end();
    });
    EXPECT_EQ(sceneDrawn, seeThrough) << "room " << number << ", close-up " << closeup;
  }
}

TEST_F(CoreTest, ADelayedStepBackLeavesOnlyTheCloseupThatAskedAndOnlyIfItStayedOpen) {
  struct Case {
    const char* meanwhile;
    std::function<void()> act;
    int left;  ///< The close-up on top at the end.
    // Whether the delayed step back takes place, which is heard as one "Click".
    bool steps;
  };
  // In "back and the same again" close-up 1 is open when the second is over, but it was opened
  // anew, so the old request must not close it. In the last case it is still open beneath close-up
  // 2, and nothing may close either.
  const Case cases[]{
      {"nothing", [] {}, 0, true},
      {"back", [this] { back(); }, 0, false},
      {"back and another", [this] { open(2); }, 2, false},
      {"back and the same again", [this] { open(1); }, 1, false},
      {"another over it", [] { room().openCloseup(2); }, 2, false},
  };
  for (const auto& [meanwhile, act, left, steps] : cases) {
    enter(2);
    open(1);
    room().goBackAfter(1s, room().closeup(1));
    act();
    // Drops the clicks of act(), leaving those of the delayed step.
    sounds();
    wait(1s);
    EXPECT_EQ(closeup(), left) << meanwhile;
    EXPECT_EQ(sounds(), steps ? std::vector<std::string>{"Click"} : std::vector<std::string>{})
        << meanwhile;
  }
}

TEST_F(CoreTest, ADelayedBackButtonStaysBeneathTheOptions) {
  tap("Inventory/options");
  // The close-up appears while the options are open, so its new back button must not end up above
  // them.
  room().showCloseup(1);
  EXPECT_FALSE(canReach("BackButton"));
  tap("OptionsMenu/backBtn");
  EXPECT_TRUE(canReach("BackButton"));
}

TEST_F(CoreTest, RoomFivesPremiseTurnsIntoTheRequestForARating) {
  start({.room = 5});
  wait(2s);
  tap(narrator());
  tapAt({400, 100});
  wait(2s);
  EXPECT_TRUE(narrator().visible());
  tap(narrator().child("rateBtn"));
  EXPECT_EQ(session().takeLinks().size(), 1);
  wait(1s);
  EXPECT_FALSE(narrator().visible());
}

// The master level replaces an effect's own volume: Click was played at 0.5 and is at 1 after the
// level went to 0 and back to 1. Christmass keeps its 0.3 throughout.
TEST_F(CoreTest, EffectsFollowTheirLevelTheMusicItsOwnAndTheStereoNeither) {
  using tolvane::FXSounds;
  const auto volume = [](const char* sound) { return Engine::mixer().volumeOf(sound).value(); };
  FXSounds::doPlay("Click", 0, 0, 0.5);
  FXSounds::doPlay("OpenDoorSound", 0, 0, 2);
  FXSounds::doPlay("Christmass", 0, 999999, 0.3);
  EXPECT_DOUBLE_EQ(volume("Click"), 0.5);
  EXPECT_DOUBLE_EQ(volume("OpenDoorSound"), 2);

  FXSounds::setMasterVolume(0);
  FXSounds::doPlay("Collect");
  EXPECT_EQ(volume("Collect"), 0);
  EXPECT_EQ(volume("Melo"), 0);
  EXPECT_DOUBLE_EQ(volume("Christmass"), 0.3);

  FXSounds::setMasterVolume(1);
  EXPECT_DOUBLE_EQ(volume("Click"), 1);
  EXPECT_DOUBLE_EQ(volume("Melo"), 0.36);
  FXSounds::setVol("Melo", 0);
  // Playing an effect must not bring back the music, which has just been silenced on its own.
  FXSounds::doPlay("Collect");
  EXPECT_EQ(volume("Melo"), 0);
  EXPECT_DOUBLE_EQ(volume("Collect"), 1);
}

TEST(PuzzleMathTest, AnglesAndQuadrilaterals) {
  using tolvane::Utils;
  // Results run from 0 to 360 with both ends in use: 360 stays and 720 comes down to 360, while
  // -360 comes up to 0.
  for (const auto& [angle, positive] :
       {std::pair{-180, 180}, {360, 360}, {-360, 0}, {370, 10}, {720, 360}}) {
    EXPECT_EQ(Utils::positiveAngle(angle), positive);
  }
  // The short way from 350 to 10 leads through 0. For exact opposites, where both ways are equal,
  // the result is the positive 180.
  EXPECT_EQ(Utils::shortAngle(350, 10), 20);
  EXPECT_EQ(Utils::shortAngle(90, -90), 180);

  const engine::Quad square{{{0, 0}, {10, 0}, {10, 10}, {0, 10}}};
  EXPECT_TRUE(tolvane::MathUtils::PntInQuad({5, 5}, square));
  // A point on an edge, such as (0, 5), or on a corner, such as (10, 10), counts as outside.
  for (const Point outside : {Point{0, 5}, {10, 10}, {11, 5}})
    EXPECT_FALSE(tolvane::MathUtils::PntInQuad(outside, square));
}

}  // namespace
}  // namespace play
