/*
 * Plays room 2 from its loose tools to the open door and checks that things are taken once,
 * accepted in order and refused where they do not belong. gather collects the tools and the soft
 * green key, and unlock goes on from there to the brown key in the lock. The door opens a second
 * later, so unlock returns while it is still shut.
 */
#include "game/game_test.h"

namespace play {
namespace {

class Room2Test : public GameTest {
 protected:
  void SetUp() override { enter(2); }

  /// The tools first, and then the green key.
  void gather() {
    open(4);
    // The first tap moves the books, and the second takes the scissors.
    tap("btn", 2);
    open(2);
    tap("btn");
    open(1);
    tap("plasticBtn");
    open(3);
    use("ItemPlasticine2", "btn");
    // Two taps shape the plasticine into a key, and the third takes it.
    tap("btn", 3);
  }

  void unlock() {
    gather();
    open(1);
    // The order matters, because the work area refuses the cardboard before the key and the
    // scissors before the cardboard.
    for (const char* item : {"ItemKeyGreen2", "ItemCardboard2", "ItemScissors2"}) use(item, "btn");
    tap("btn");
    open(3);
    use("ItemKeyBrown2", "btn");
  }
};

TEST_F(Room2Test, TheBooksMoveBeforeTheScissorsComeAndTheyComeOnce) {
  open(4);
  tap("btn");
  EXPECT_THAT(items(), IsEmpty());
  EXPECT_TRUE(!inScene("books") && inScene("scissors"));

  tap("btn");
  tapAt({660, 220});
  EXPECT_THAT(items(), ElementsAre("ItemScissors2"));
  EXPECT_FALSE(inScene("scissors"));
}

TEST_F(Room2Test, TheLockTakesOnlyPlasticineAndShapesItWhateverIsSelected) {
  open(2);
  tap("btn");
  open(1);
  tap("plasticBtn");
  open(3);
  use("ItemCardboard2", "btn");
  EXPECT_FALSE(inScene("plastic"));

  use("ItemPlasticine2", "btn");
  select("ItemCardboard2");
  tap("btn", 2);
  EXPECT_TRUE(inScene("key") && !holds("ItemKeyGreen2"));
  tap("btn", 2);
  use("ItemKeyGreen2", "btn");
  // Longer than the second that the door needs after the right key, so a late opening would be
  // noticed.
  wait(2s);
  EXPECT_THAT(items(), UnorderedElementsAre("ItemCardboard2", "ItemKeyGreen2"));
  EXPECT_FALSE(inScene("doorOpen")) << "the soft key opens nothing";
}

TEST_F(Room2Test, TheWorkAreaTakesItsThingsOnlyInOrder) {
  gather();
  open(1);
  use("ItemCardboard2", "btn");
  use("ItemScissors2", "btn");
  use("ItemKeyGreen2", "btn");
  use("ItemScissors2", "btn");
  EXPECT_THAT(items(), UnorderedElementsAre("ItemCardboard2", "ItemScissors2"));

  use("ItemCardboard2", "btn");
  use("ItemScissors2", "btn");
  EXPECT_TRUE(inScene("brownKey"));
  tap("btn");
  // Taps the place itself, since the brown key has already been taken.
  tapAt({245, 410});
  EXPECT_THAT(items(), ElementsAre("ItemKeyBrown2"));
}

TEST_F(Room2Test, TheDoorOpensASecondAfterTheKeyEvenIfThePlayerHasSteppedBack) {
  unlock();
  back();
  EXPECT_FALSE(inScene("doorOpen"));
  sounds();
  wait(1s);
  EXPECT_THAT(sounds(), ElementsAre("OpenDoorSound")) << "the step back has nothing to close";
  EXPECT_FALSE(canReach("closeup_btn_3")) << "it would show the door shut";

  ASSERT_TRUE(loops("OpenDoorSound"));
  tap("doorOpen");
  EXPECT_TRUE(room().won());
  EXPECT_FALSE(loops("OpenDoorSound"));
}

}  // namespace
}  // namespace play
