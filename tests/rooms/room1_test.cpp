/*
 * Plays the guided first room, where a narrator asks for one thing after another. The fixture acts
 * as an obedient player: obey does the next thing asked for, and obeyUntil repeats it until a
 * given stage. The tests use this to reach a stage, then stray from the path and check that the
 * narrator can still lead the player on.
 */
#include "game/game_test.h"
#include "play/reach.h"
#include "tolvane/game.h"
#include "tolvane/ui/intro_screen.h"
#include "tolvane/ui/inventory.h"

namespace play {
namespace {

using Stage = tolvane::IntroScreen::Stage;

// Random taps spare this strip, x 700 to 850 and y 0 to 52, so that a run stays in the room.
constexpr engine::Rect MENU_BUTTONS{700, 0, 150, 52};

class Room1Test : public GameTest {
 protected:
  void SetUp() override { start({.room = 1}); }

  static tolvane::IntroScreen& narrator() { return tolvane::Game::_instance->intro(); }

  /// Does the next thing that the narrator asks for, as one who only follows the pointer.
  void obey() {
    wait(1.1s);
    const View& pointer = narrator().child("selector");
    // A pointer on show wins over the stage, and its own origin is the spot to tap.
    if (pointer.showing()) return tapAt(pointer.localToStage({}));
    switch (narrator().tutorialStage()) {
      case Stage::Welcome: return tap(narrator());
      case Stage::FindToy: wait(1.1s); return open(4);
      case Stage::CollectParts:
        // One call makes one tap, so without the tip this goes to close-up 4, and a later call
        // goes on to the handle.
        open(holds("ItemTip1") ? 3 : 4);
        return tap(holds("ItemTip1") ? "handle" : "btn");
      default: return;
    }
  }

  void obeyUntil(Stage stage) {
    // Relies on the stages being declared in playing order. The assertion leaves only this helper,
    // so a caller that must stop as well has to check for the failure.
    for (int steps = 0; narrator().tutorialStage() < stage; ++steps) {
      ASSERT_LT(steps, 20) << "stranded at stage " << static_cast<int>(narrator().tutorialStage());
      obey();
    }
  }
};

TEST_F(Room1Test, NothingReactsUntilTheNarratorAsksForIt) {
  wait(0.5s);
  tapAt({623, 459});
  EXPECT_EQ(closeup(), 0);

  wait(1s);
  EXPECT_FALSE(canReach("closeup_btn_2"));
  obeyUntil(Stage::TakeHammer);
  EXPECT_EQ(closeup(), 2);
  EXPECT_FALSE(canReach("BackButton"));
  EXPECT_FALSE(canReach("Inventory/options"));
}

TEST_F(Room1Test, AHammerSelectedTooEarlyMustBeSelectedAgain) {
  obeyUntil(Stage::FindToy);
  wait(2.1s);
  select("ItemHammer1");
  open(4);
  EXPECT_EQ(tolvane::Inventory::getSelectedType(), "na");
  EXPECT_EQ(narrator().tutorialStage(), Stage::SelectHammer);
}

TEST_F(Room1Test, DeselectingAPartAsksForItAgain) {
  obeyUntil(Stage::CombineParts);
  // Inventory slots lie beyond x 850 and are 90 high, so y 84 falls in slot 0.
  tapAt({900, 84});
  EXPECT_EQ(narrator().tutorialStage(), Stage::SelectPart);
}

TEST_F(Room1Test, NoTapsStrandThePlayerOrLeadToAnEmptySlot) {
  engine::Random chance(1);
  for (int run = 0; run < 66; ++run) {
    SCOPED_TRACE(run);
    start({.room = 1});
    // Spreads the runs over every stage before Done. Run 0 starts at stage 0, where there is
    // nothing to obey.
    obeyUntil(static_cast<Stage>(run % static_cast<int>(Stage::Done)));
    for (int taps = 0; taps < 25; ++taps) {
      const auto target = anyTarget(chance);
      if (target && !MENU_BUTTONS.contains(target->point)) tapAt(target->point);
      wait(Seconds(chance.below(3) * chance.uniform() / 2));

      const View& pointer = narrator().child("selector");
      if (pointer.showing() && pointer.x() > 850) {
        const auto inSlot = [&](const std::string& type) {
          // A pointer at y 200 gives 200 / 90, cut to slot 2, and some held item must be there.
          return tolvane::Inventory::_instance->findItem(type)->slot ==
                 static_cast<int>(pointer.y() / 90);
        };
        ASSERT_TRUE(std::ranges::any_of(items(), inSlot));
      }
    }
    // Random taps may have won the room already, which leaves nothing to obey.
    if (room().won()) continue;
    ASSERT_NO_FATAL_FAILURE(obeyUntil(Stage::Done));
    EXPECT_TRUE(holds("ItemScrewdriver1") || inScene("doorOpen"));
  }
}

TEST_F(Room1Test, APlankComesOffWithItsSecondScrewAndTheLastOpensTheDoor) {
  obeyUntil(Stage::Done);
  dismissNarrator();
  open(1);
  sounds();
  tap("btn1");
  EXPECT_FALSE(inScene("hole1")) << "without the screwdriver";

  select("ItemScrewdriver1");
  // No wood breaks, so these screws belong to three different planks. Screw 2 is then the second
  // of the plank that screw 1 held.
  for (const int screw : {1, 3, 5}) tap(view("btn", screw));
  EXPECT_THAT(sounds(), Not(Contains("BreakWood")));
  tap("btn2");
  EXPECT_THAT(sounds(), ElementsAre("RattleToy", "BreakWood"));
  EXPECT_TRUE(inScene("broken1") && !inScene("hole1") && !inScene("broken2") && inScene("hole3"));

  tap("btn6");
  tap("btn4");
  EXPECT_THAT(items(), IsEmpty());
  back();
  tap("doorOpen");
  EXPECT_TRUE(room().won());
}

}  // namespace
}  // namespace play
