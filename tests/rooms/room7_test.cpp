/*
 * Checks room 7's pickups, the outlines of its hotspots, the cutting board, the pot and the panel
 * of nine knobs. hold puts items straight into the inventory, so a test can begin at its own
 * puzzle without playing the earlier ones. openPanel uses the card and leaves the puzzle on show
 * for turn and unsetKnobs. The panel is solved when unsetKnobs comes back empty; the door then
 * opens, and the close-up shuts after a delay.
 */
#include "game/game_test.h"
#include "tolvane/ui/inventory.h"

namespace play {
namespace {

class Room7Test : public GameTest {
 protected:
  void SetUp() override { enter(7); }

  void hold(std::initializer_list<std::string> types) {
    for (const std::string& type : types) tolvane::Inventory::addItem(type, {});
    wait(1s);
  }

  void openPanel() {
    hold({"ItemCard7"});
    open(4);
    use("ItemCard7", "btn");
    tap("btn");
  }

  // A turn flips the knob's whole row and column, with the knobs numbered in threes from 0. With
  // 2, 3 and 7 unset, knob 0 flips 0, 1, 2, 3 and 6, which leaves 0, 1, 6 and 7 unset.
  void turn(std::initializer_list<int> knobs) {
    for (const int knob : knobs) tap(view("puzzle/knob", knob));
  }

  /// Also checks that each lamp agrees with its knob.
  static std::vector<int> unsetKnobs() {
    std::vector<int> unset;
    for (int knob = 0; knob < 9; ++knob) {
      const bool set = view("puzzle/knob", knob).rotation() == 90;
      EXPECT_EQ(view("puzzle/lamp", knob).visible(), set) << knob;
      if (!set) unset.push_back(knob);
    }
    return unset;
  }
};

TEST_F(Room7Test, EverythingLyingAboutFitsTheInventoryAndLeavesTheScene) {
  open(2);
  tap("garlicBtn");
  tap("garliczoomin/garlic");
  back();
  tap("mayoBtn");
  tap("mayozoomin/spoon");
  back();
  tap("sauceBtn");
  EXPECT_FALSE(canReach("saucezoomin/sauce"));
  tap("saucezoomin/btn");
  EXPECT_TRUE(inScene("cabinetOpen") && inScene("sauce"));
  tap("saucezoomin/sauce");
  // The sauce is taken by now; one more tap at this spot must not bring another item, as the count
  // of six below confirms.
  tapAt(view("saucezoomin/btn").stageBounds().center());
  open(1);
  tap("burgerBtn");
  tap("burgerzoomin/btn");
  for (const int number : {6, 5}) {
    open(number);
    tap("btn");
  }
  wait(1s);
  EXPECT_EQ(items().size(), 6);
  for (const char* thing : {"garlic", "spoon", "sauce", "knife", "envelope", "onions1"})
    EXPECT_FALSE(inScene(thing)) << thing;
}

TEST_F(Room7Test, KnifeInTheBurgerOpensTheCounterFromHandleToBlade) {
  const engine::Rect knife = view("knife").stageBounds();
  for (const double down : {.1, .5, .9}) {
    tapAt({knife.center().x, knife.y + knife.height * down});
    EXPECT_EQ(closeup(), 1) << down;
    toScene();
  }
}

TEST_F(Room7Test, TheCountersHotspotLeavesTheOvenDoorAndItsTowel) {
  // A rectangle round the counter's points, 124 to 450 across and 350 to 420 down, would hold all
  // three oven points, so a plain box can't satisfy both loops.
  for (const Point oven : {Point{262, 372}, Point{296, 350}, Point{240, 396}}) {
    tapAt(oven);
    EXPECT_EQ(closeup(), 0) << oven.x << ", " << oven.y;
  }
  for (const Point counter : {Point{124, 350}, Point{312, 384}, Point{450, 420}}) {
    tapAt(counter);
    EXPECT_EQ(closeup(), 1) << counter.x << ", " << counter.y;
    toScene();
  }
}

TEST_F(Room7Test, BoardTakesTheOnionsBeforeTheKnifeAndYieldsOnce) {
  hold({"ItemKnife7", "ItemOnions7"});
  open(1);
  tap("boardBtn");
  use("ItemKnife7", "boardzoomin/btn");
  EXPECT_TRUE(holds("ItemKnife7"));
  use("ItemOnions7", "boardzoomin/btn");
  // A bare tap must not cut the onions, though the knife is in the inventory.
  tap("boardzoomin/btn");
  EXPECT_TRUE(inScene("onions"));
  use("ItemKnife7", "boardzoomin/btn");
  EXPECT_TRUE(inScene("onionsCut") && !inScene("onions"));
  tap("boardzoomin/btn", 2);
  wait(1s);
  EXPECT_THAT(items(), ElementsAre("ItemOnionsCut7"));
  EXPECT_FALSE(inScene("onionsCut"));
}

TEST_F(Room7Test, PotOpensTheEnvelopeOnlyAfterTheFourthIngredient) {
  hold({"ItemOnions7", "ItemOnionsCut7", "ItemSpoonFull7", "ItemGarlic7", "ItemSauce7",
        "ItemEnvelope7"});
  open(3);
  // Two of these are refused: the whole onions, and the envelope, since the pot has only three
  // ingredients by then.
  for (const char* item :
       {"ItemOnionsCut7", "ItemOnions7", "ItemSpoonFull7", "ItemGarlic7", "ItemEnvelope7"}) {
    use(item, "btn");
  }
  EXPECT_THAT(items(), UnorderedElementsAre("ItemOnions7", "ItemSauce7", "ItemEnvelope7"));
  EXPECT_FALSE(inScene("steam"));
  use("ItemSauce7", "btn");
  EXPECT_TRUE(inScene("steam"));
  use("ItemEnvelope7", "btn");
  select("ItemEnvelopeOpen7");
  wait(1s);
  EXPECT_THAT(items(), UnorderedElementsAre("ItemOnions7", "ItemCard7"));
}

TEST_F(Room7Test, PanelNeedsTheCardAndKeepsItsKnobsWhileClosed) {
  hold({"ItemEnvelope7"});
  open(4);
  use("ItemEnvelope7", "btn");
  EXPECT_FALSE(inScene("card") || view("puzzle").visible());
  toScene();

  openPanel();
  EXPECT_THAT(unsetKnobs(), ElementsAre(2, 3, 7));
  turn({0});
  back();
  tap("btn");
  EXPECT_THAT(unsetKnobs(), ElementsAre(0, 1, 6, 7));
  turn({0});
  EXPECT_THAT(unsetKnobs(), ElementsAre(2, 3, 7));
}

TEST_F(Room7Test, SolvedPanelFreezesAndClosesByItself) {
  openPanel();
  // Unset 2, 3, 7 becomes 3, 5, 6, 8 after knob 8, then 0, 1, 2, 5, 8 after knob 0, which is
  // exactly what knob 2 flips.
  turn({8, 0, 2});
  EXPECT_TRUE(inScene("doorOpen"));
  turn({4});
  EXPECT_THAT(unsetKnobs(), IsEmpty());
  wait(1s);
  EXPECT_EQ(closeup(), 0);
  open(4);
  EXPECT_FALSE(canReach("btn"));
}

TEST_F(Room7Test, SolvedPanelDoesNotCloseAnotherCloseup) {
  openPanel();
  turn({4, 7, 8});
  open(3);
  // Unless the panel is solved no delayed closing is due, and the check below would prove nothing.
  ASSERT_TRUE(inScene("doorOpen"));
  wait(2s);
  EXPECT_EQ(closeup(), 3);
}

}  // namespace
}  // namespace play
