/*
 * Covers room 11 from its coded drawer to the way out of the window, with closeups opened by
 * number and items used on hotspots. Several tests share one route through the top drawer, which
 * yields the camera and the ring; the window tests put their items straight into the inventory
 * instead. Many steps are tried in the wrong order first, to show that a refusal changes nothing
 * and that the right order still works afterwards.
 */
#include "game/game_test.h"
#include "tolvane/ui/inventory.h"

namespace play {
namespace {

using tolvane::Inventory;

// The order in which a letter wheel turns, needed by dial() to reach a letter. From B, one tap
// gives S and nine give A, passing the wrap from O to V.
constexpr std::string_view LETTERS = "VGMAKBSTJWO";

class Room11Test : public GameTest {
 protected:
  void SetUp() override { enter(11); }

  static void grant(std::initializer_list<const char*> types) {
    for (const char* type : types) Inventory::addItem(type, {});
  }

  // Ends with ItemCamera11 and ItemRing11 collected and closeup 3 still open, so callers open
  // their next closeup themselves.
  void emptyTopDrawer() {
    open(3);
    dial("d", 1, "4295");
    waitFor("cameraBtn");
    tap("cameraBtn");
    tap("ringBtn");
    wait(0.7s);
  }
};

TEST_F(Room11Test, TheDigitsWrapShowInTheSceneAndOpenTheDrawerBehindThePlayersBack) {
  open(3);
  tap("d2", 13);
  // Thirteen taps from 0 wrap once past 9 and stop at 3.
  EXPECT_EQ(room().textField("d2").text(), "3");

  dial("d", 1, "4295");
  sounds();
  // A tap after the code is complete must not keep the drawer from opening.
  tap("d4");
  back();
  EXPECT_FALSE(inScene("openTopDrawer"));
  wait(0.5s);
  EXPECT_THAT(sounds(), ElementsAre("Click", "Blinds"));
  open(8);
  EXPECT_TRUE(view("topOpen").visible());

  open(3);
  tap("ringBtn");
  EXPECT_TRUE(inScene("openTopDrawer") && inScene("openTopDrawer/camera"));
  EXPECT_FALSE(inScene("openTopDrawer/ring"));
}

TEST_F(Room11Test, ALetterWheelGoesRoundItsElevenLetters) {
  open(8);
  std::string seen;
  for (int turn = 0; turn < 11; ++turn) {
    tap("screen/d1");
    seen += view("screen/d1").textField("t").text();
  }
  EXPECT_EQ(seen, "STJWOVGMAKB");
}

TEST_F(Room11Test, TheDockWantsAPhotoAndTheScreenZoomsBothWays) {
  emptyTopDrawer();
  open(7);
  use("ItemCamera11", "cameraBtn");
  // A refused item stays selected, so the tap on closeup 6 below uses the camera without selecting
  // it again.
  EXPECT_EQ(Inventory::getSelectedType(), "ItemCamera11");
  tap("puzzleBtn");
  EXPECT_FALSE(canReach("screen/outBtn"));

  open(6);
  tap("btn");
  EXPECT_EQ(Inventory::getSelectedType(), "na");
  EXPECT_FALSE(canReach("btn") || view("viewfinder").visible() || inScene("viewfinder"));
  EXPECT_TRUE(view("snapped").visible() && inScene("snapped"));

  open(7);
  use("ItemCamera11", "cameraBtn");
  tap("puzzleBtn");
  // One button serves both ways: the first tap zooms in, the second out again.
  for (const bool near : {true, false}) {
    tap("screen/outBtn");
    EXPECT_EQ(view("screen/zoomIn").visible(), near);
    EXPECT_EQ(inScene("zoomedIn"), near);
  }
  back();
  EXPECT_TRUE(closeup() == 7 && !view("screen").visible());
}

TEST_F(Room11Test, TheStaplerTakesOnlyTheRingAndGivesOneDiamond) {
  emptyTopDrawer();
  open(5);
  use("ItemCamera11", "btn");
  EXPECT_FALSE(inScene("ringDown"));

  use("ItemRing11", "btn");
  select("ItemCamera11");
  // Two taps are enough in the test of the whole inventory; four with another item selected show
  // that neither the extra taps nor the camera matter.
  tap("btn", 4);
  EXPECT_THAT(items(), ElementsAre("ItemCamera11", "ItemDiamond11"));
}

TEST_F(Room11Test, AllThatCanBeTakenFitsTheInventoryAndThePenMayBeTapedFirst) {
  open(2);
  tap("pen");
  open(7);
  tap("tixo");
  emptyTopDrawer();
  open(8);
  dial("screen/d", 1, "SAGA", LETTERS);
  waitFor("knife");
  tap("cableBtn");
  tap("knife");
  open(6);
  use("ItemCamera11", "btn");
  open(4);
  use("ItemKnife11", "cutBtn");
  open(5);
  use("ItemRing11", "btn");
  tap("btn", 2);
  combine("ItemTape11", "ItemPen11");
  combine("ItemTool211", "ItemDiamond11");
  EXPECT_THAT(items(), UnorderedElementsAre("ItemToolReady11", "ItemCamera11", "ItemCable11",
                                            "ItemCutOut11"));
}

TEST_F(Room11Test, TheWindowWantsTheCutThenThePaddingAndIsNoWayOutWithoutTheCable) {
  grant({"ItemToolReady11", "ItemCutOut11", "ItemCable11"});
  open(1);
  use("ItemCutOut11", "btn");
  EXPECT_FALSE(inScene("fabric"));
  use("ItemToolReady11", "btn");
  use("ItemCutOut11", "btn");
  use("ItemCable11", "btn");
  EXPECT_FALSE(room().won() || inScene("cableOut"));

  open(9);
  // The cable is still selected after its refusal at the window, so a plain tap ties it.
  tap("cableBtn");
  open(1);
  EXPECT_TRUE(view("cableOut").visible() && !view("circleCable").visible());
  tap("btn");
  EXPECT_TRUE(room().won());
}

TEST_F(Room11Test, ACableTiedFirstWaitsOnTheSillForThePadding) {
  grant({"ItemToolReady11", "ItemCutOut11", "ItemCable11"});
  open(9);
  use("ItemCable11", "cableBtn");
  open(1);
  use("ItemToolReady11", "btn");
  tap("btn");
  // With the hole cut but unpadded, the tied cable only lies there as circleCable; the padding
  // turns it into cableOut.
  EXPECT_TRUE(view("circleCable").visible() && !room().won());
  use("ItemCutOut11", "btn");
  EXPECT_TRUE(view("cableOut").visible() && !view("circleCable").visible());
}

}  // namespace
}  // namespace play
