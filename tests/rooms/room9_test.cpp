/*
 * Checks room 9 from its scattered things to the powered and paid gate. The helpers are stages of
 * one playthrough and rest on each other: equip gathers the four things that takeWire, unbolt,
 * powerOn and pay work with, and lookThrough fetches the coin it needs. The gate opens only with
 * both payment and power, which the tests bring about in either order. Six things fill the
 * inventory, so the order of picking up and using them matters too.
 */
#include "game/game_test.h"

namespace play {
namespace {

using engine::Rect;

class Room9Test : public GameTest {
 protected:
  void SetUp() override { enter(9); }

  void take(int closeup, std::string_view thing) {
    open(closeup);
    tap(thing);
  }

  /// Ends at the papers with the newspaper slid aside and the plan still over the key.
  void moveNewspaper() {
    open(4);
    tap("paper1");
    wait(1s);
  }

  void uncoverKey() {
    moveNewspaper();
    tap("paper2");
    wait(1s);
  }

  void dialPadlock() {
    take(2, "smallLock");
    dial("game/num", 1, "6385");
  }

  void openBag() {
    dialPadlock();
    waitFor("closed");
    tap("closed");
  }

  // The first step makes the glued tip that the second one needs, so the order is fixed.
  void combineScrewdriver() {
    combine("ItemGlue9", "ItemTip9");
    combine("ItemTipGlue9", "ItemHandle9");
  }

  /// Leaves the player with the ticket, the screwdriver, the tape and the key.
  void equip() {
    take(1, "btn");
    openBag();
    tap("openBag/ticket");
    tap("openBag/glue");
    // Three things become one here, which takes the inventory from four to two before the tape and
    // the key.
    combineScrewdriver();
    uncoverKey();
    tap("tape");
    tap("key");
  }

  void takeWire() {
    open(3);
    use("ItemScrewdriver9", "btn");
    tap("btn");
  }

  void unbolt() {
    open(5);
    for (const char* bolt : {"bolt3", "bolt1", "bolt4", "bolt2"}) use("ItemScrewdriver9", bolt);
  }

  // Needs the screwdriver and the tape in the inventory. The cover stays on while it is bolted,
  // and wireBtn refuses the tape until the wire is in.
  void powerOn() {
    takeWire();
    unbolt();
    tap("cover");
    use("ItemWire9", "wireBtn");
    use("ItemTape9", "wireBtn");
    dial("light", 1, "HSM", "DMSH");
  }

  void pay() {
    open(6);
    use("ItemKey9", "lock");
    use("ItemTicket9", "btn");
  }

  void lookThrough() {
    take(7, "btn");
    open(3);
    use("ItemCoin9", "btn");
    tap("btn2");
  }

  // Drags by the distance from the knob's present x to the wanted one, plus 30 down, which must
  // not move the knob off its level.
  void slide(std::string_view knob, double to) { drag(view(knob), {{to - view(knob).x(), 30}}); }
};

TEST_F(Room9Test, ASeventhThingStaysUntilThereIsRoomForIt) {
  take(7, "btn");
  take(1, "btn");
  uncoverKey();
  tap("tape");
  tap("key");
  openBag();
  tap("openBag/ticket");
  const Point rest = view("openBag/glue").position();
  // The coin, handle, tip, tape, key and ticket already fill the six slots, so repeated taps must
  // leave the glue where it lay. Paying then spends the key and the ticket and makes room.
  tap("openBag/glue", 3);
  wait(0.5s);
  EXPECT_FALSE(holds("ItemGlue9"));
  EXPECT_TRUE(inScene("openBag/glue"));
  EXPECT_EQ(view("openBag/glue").position(), rest);

  pay();
  take(2, "openBag/glue");
  combineScrewdriver();
  powerOn();
  waitFor("doorOpen");
}

TEST_F(Room9Test, HandleAndTipWaitForTwoFreeSlots) {
  take(7, "btn");
  uncoverKey();
  tap("tape");
  tap("key");
  openBag();
  tap("openBag/ticket");
  tap("openBag/glue");
  // btn gives the handle and the tip together. With five things held only one slot is free, so
  // neither is taken.
  take(1, "btn");
  EXPECT_EQ(items().size(), 5U);
  EXPECT_TRUE(inScene("parts"));

  open(3);
  use("ItemCoin9", "btn");
  take(1, "btn");
  // The handle lands in the first slot, which the coin has left, and the tip goes after the glue.
  EXPECT_THAT(items(), ElementsAre("ItemHandle9", "ItemTape9", "ItemKey9", "ItemTicket9",
                                   "ItemGlue9", "ItemTip9"));
}

TEST_F(Room9Test, TheViewIsSharpOnlyAtBothMarks) {
  lookThrough();
  EXPECT_EQ(view("game/field/blurry").alpha(), 1);

  // Of these settings only 329 with 561 brings both layers near 0. Moving the second knob on by
  // one, to 562, puts blurry back to 0.51.
  const struct {
    double knob1, knob2, blurrest, blurry;
  } settings[] = {{20, 400, 1, 1},     {227, 549, 0.5, 1},  {400, 555, 0, 0.54},
                  {329, 561, 0, 0.03}, {329, 562, 0, 0.51}, {329, 700, 0, 1}};
  for (const auto& setting : settings) {
    SCOPED_TRACE(setting.knob2);
    slide("game/knob1", setting.knob1);
    slide("game/knob2", setting.knob2);
    EXPECT_NEAR(view("game/field/blurrest").alpha(), setting.blurrest, 0.01);
    EXPECT_NEAR(view("game/field/blurry").alpha(), setting.blurry, 0.01);
  }
  // Sent to 700, the knob stops at 585, the end of its travel.
  EXPECT_EQ(view("game/knob2").position(), (Point{585, 505}));
}

TEST_F(Room9Test, ThePanoramaFillsTheViewAtBothEndsOfItsTravel) {
  lookThrough();
  // Four drags of 400 by 200 make 1600 by 800, more than the travel of 1195 by 484, so either end
  // is reached from wherever the picture stands.
  for (const auto& [way, end] :
       {std::pair{Point{400, 200}, Point{}}, {{-400, -200}, {-1195, -484}}}) {
    for (int drags = 0; drags < 4; ++drags) drag(view("game/scrollBtn"), {way});
    for (const char* name : {"sharp", "blurry", "blurrest"}) {
      const View& copy = view("game/field").child(name);
      EXPECT_EQ(copy.position(), end) << name;
      EXPECT_TRUE(copy.stageBounds().grown(1).contains(tolvane::Room::AREA)) << name;
    }
  }
}

TEST_F(Room9Test, TheTelescopeNeedsItsCoinAndItsSoundsEndWithTheView) {
  open(3);
  EXPECT_FALSE(canReach("btn2"));
  lookThrough();
  press(view("game/knob1"));
  EXPECT_TRUE(loops("Wind") && loops("ClicksLoop"));
  release();
  EXPECT_FALSE(loops("ClicksLoop"));
  back();
  EXPECT_FALSE(loops("Wind"));
  EXPECT_EQ(closeup(), 3);
}

TEST_F(Room9Test, ThePadlockSoundsOnceAndOnlyWhenItOpens) {
  take(2, "smallLock");
  back();
  EXPECT_EQ(closeup(), 2);
  EXPECT_THAT(sounds(), Not(Contains("Unlock")));

  // The sounds() call above has emptied the record, so the count below covers only this visit.
  dialPadlock();
  back();
  wait(2s);
  EXPECT_THAT(sounds(), Contains("Unlock").Times(1));
}

TEST_F(Room9Test, TheScrewdriverStaysForItsSecondJobAndWrongItemsDoNothing) {
  equip();
  open(5);
  use("ItemKey9", "bolt1");
  tap("cover");
  EXPECT_TRUE(inScene("bolt1") && inScene("cover"));

  unbolt();
  tap("cover");
  use("ItemTape9", "wireBtn");
  // Here the wire is fetched after the bolts, the reverse of powerOn. The screwdriver must last
  // through both jobs and is gone from the list below.
  takeWire();
  open(6);
  use("ItemTicket9", "lock");
  EXPECT_THAT(items(), UnorderedElementsAre("ItemTicket9", "ItemTape9", "ItemKey9", "ItemWire9"));
}

TEST_F(Room9Test, APaidGateWaitsForThePower) {
  equip();
  pay();
  tap("btn");
  EXPECT_FALSE(room().won() || inScene("doorOpen"));

  powerOn();
  wait(1.1s);
  EXPECT_EQ(closeup(), 0);
  EXPECT_TRUE(inScene("doorOpen") && !inScene("arrowOff"));
}

TEST_F(Room9Test, HurryingFromTheLampsToTheGateWinsFromThere) {
  equip();
  powerOn();
  // Close-up 6 is opened before the delayed change after the lamps is due, so that change must not
  // shut it. Nothing is paid yet, so the door stays shut as well.
  open(6);
  wait(1.1s);
  EXPECT_EQ(closeup(), 6);
  EXPECT_FALSE(inScene("doorOpen"));

  pay();
  EXPECT_FALSE(room().won());
  tap("btn");
  EXPECT_TRUE(room().won());
}

TEST_F(Room9Test, TheKeysTagPeepsFromUnderThePlanAndGoesWithTheKey) {
  moveNewspaper();
  const Rect under = view("keyUnder").stageBounds();
  const Rect plan = view("paper2").stageBounds();
  EXPECT_TRUE(view("keyUnder").visible());
  EXPECT_LT(under.y, plan.y - 20) << "the tag stands clear of the plan's top edge";
  EXPECT_GT(under.right(), view("paper1").stageBounds().right() + 20) << "and of the newspaper";

  tap("paper2");
  EXPECT_FALSE(view("keyUnder").visible());
  wait(1s);
  tap("key");
  EXPECT_TRUE(holds("ItemKey9"));
}

TEST_F(Room9Test, TheStripOfThePlanBelowTheNewspaperMovesOnlyTheNewspaper) {
  const Point liftPower{415, 495};
  open(4);
  sounds();
  tapAt(liftPower);
  EXPECT_THAT(sounds(), ElementsAre("Paper"));
  wait(1s);
  EXPECT_EQ(view("paper1").position(), (Point{-230, 80}));
  EXPECT_TRUE(view("keyUnder").visible() && !view("key").visible()) << "the plan stays put";

  // The same point now answers for the plan, because the newspaper no longer lies in the way.
  tapAt(liftPower);
  EXPECT_TRUE(view("key").visible());
}

TEST_F(Room9Test, OnceTheNewspaperIsGoneThePlanAnswersAllOverAndAtTheKeysTag) {
  // The key's tag above the plan's top edge, the middle of the sheet, its folded corner.
  for (const Point spot : {Point{342, 84}, Point{415, 300}, Point{566, 512}}) {
    // Entering again puts the papers back, so that each spot is tried on a plan that has not been
    // moved.
    enter(9);
    moveNewspaper();
    tapAt(spot);
    EXPECT_TRUE(view("key").visible() && !view("keyUnder").visible()) << spot.x << ", " << spot.y;
  }
}

TEST_F(Room9Test, TheTelescopesHotspotLeavesTheLoveLocksOnTheRailing) {
  // The first lock is only 14 left of the nearest telescope point, 376 against 390, which leaves
  // little room to widen the hotspot.
  for (const Point lock : {Point{376, 350}, Point{515, 352}}) {
    tapAt(lock);
    EXPECT_EQ(closeup(), 0) << lock.x;
  }
  for (const Point telescope : {Point{390, 262}, Point{450, 330}, Point{450, 420}}) {
    tapAt(telescope);
    EXPECT_EQ(closeup(), 3) << telescope.x << ", " << telescope.y;
    back();
  }
}

}  // namespace
}  // namespace play
