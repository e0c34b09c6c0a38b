/*
 * Drives room 16 by taps and item use, and checks that its puzzles take the right steps in the
 * right order and refuse the rest. Close-up 10 serves as a hub: several other close-ups are opened
 * from it and lead back to it, while close-up 0 stands for the scene itself. Tests about a late
 * step get their items granted directly. Short waits separate what happens at once from what is
 * animated or delayed.
 */
#include "game/game_test.h"
#include "tolvane/ui/inventory.h"

namespace play {
namespace {

class Room16Test : public GameTest {
 protected:
  void SetUp() override { enter(16); }

  static void grant(const std::string& type) { tolvane::Inventory::addItem(type, {}); }

  void openFromHub(int number) {
    open(10);
    tap(view("c", number));
  }
  void pressKeys(std::initializer_list<int> keys) {
    for (const int key : keys) tap(view("panel/b", key));
  }

  // The result counts from 0, so the place of number 2 is at index 1.
  static std::vector<Point> places(std::string_view prefix, int count) {
    std::vector<Point> found;
    for (int number = 1; number <= count; ++number)
      found.push_back(view(prefix, number).position());
    return found;
  }
  static auto litKeys() {
    // Counts keys at exactly full opacity; one that is partly faded is left out.
    return std::ranges::count(view("panel").numbered("b", 1, 9), 1.0, &View::alpha);
  }
};

TEST_F(Room16Test, TheWayBackFromTheHubsCloseupsLeadsThroughIt) {
  for (const int number : {1, 6, 8, 9}) {
    openFromHub(number);
    EXPECT_EQ(closeup(), number);
    back();
    EXPECT_EQ(closeup(), 10);
    back();
    EXPECT_EQ(closeup(), 0);
  }
}

TEST_F(Room16Test, InTheCornerByTheDoorTheReaderOpensItsCloseupAndTheLockedDoorNothing) {
  open(10);
  sounds();
  tapAt({140, 300});  // The middle of the door, well away from the reader
  EXPECT_EQ(closeup(), 10);
  EXPECT_THAT(sounds(), IsEmpty());
  tapAt({287, 262});  // The reader on the wall beside it
  EXPECT_EQ(closeup(), 9);
}

TEST_F(Room16Test, AMistakeOrAStepBackShufflesTheKeysWithTheirIcons) {
  open(3);
  tap("panelBtn");
  const auto atFirst = places("panel/b", 9);
  // The second 7 falls on a key that is already lit and is ignored, which leaves two keys lit
  // instead of starting over.
  pressKeys({7, 4, 7});
  wait(0.2s);
  EXPECT_EQ(litKeys(), 2) << "a lit key is no mistake";

  pressKeys({5});
  EXPECT_EQ(litKeys(), 3);
  EXPECT_TRUE(view("panel/miss").visible()) << "a wrong key shows red";
  EXPECT_EQ(view("panel/miss").position(), view("panel/b5").position());
  wait(0.2s);
  EXPECT_EQ(litKeys(), 0);
  const auto between = [&](Point place) {
    return std::ranges::find(atFirst, place) == atFirst.end();
  };
  EXPECT_TRUE(std::ranges::any_of(places("panel/b", 9), between)) << "the keys glide, not jump";
  wait(0.5s);
  EXPECT_FALSE(view("panel/miss").visible());
  const auto shuffled = places("panel/b", 9);
  EXPECT_NE(shuffled, atFirst);
  EXPECT_EQ(places("panel/i", 9), shuffled);
  // The new places are among the nine from before: the keys trade places rather than move to new
  // spots.
  for (const Point place : shuffled) EXPECT_NE(std::ranges::find(atFirst, place), atFirst.end());

  // One right key and a step back are enough to shuffle again and lose the progress. The full
  // order still opens the cover afterwards because it goes by the keys' numbers, not by where they
  // lie.
  pressKeys({7});
  back();
  EXPECT_EQ(closeup(), 3);
  wait(0.5s);
  EXPECT_NE(places("panel/b", 9), shuffled);
  tap("panelBtn");
  EXPECT_EQ(litKeys(), 0);
  pressKeys({7, 4, 1, 6, 3, 9, 2, 8, 5});
  EXPECT_TRUE(inScene("openCover"));
}

TEST_F(Room16Test, AWrongOrderDoesNotOpenTheCabinetHoweverFastItIsPressed) {
  open(3);
  tap("panelBtn");
  // These are the right nine keys with the first two swapped, pressed without a pause. The
  // assertion makes sure that all nine lit up, so the cover stays shut because of the order and
  // not because presses were lost.
  pressKeys({4, 7, 1, 6, 3, 9, 2, 8, 5});
  ASSERT_EQ(litKeys(), 9);
  EXPECT_FALSE(inScene("openCover"));
}

TEST_F(Room16Test, TheKnifeLastsUntilItHasCutBothTheSofaAndTheLitScreen) {
  grant("ItemKnife16");
  grant("ItemRemote16");
  open(2);
  use("ItemKnife16", "display");
  open(4);
  use("ItemRemote16", "cutBtn");
  EXPECT_FALSE(inScene("displayCuts") || inScene("cutOut"));

  use("ItemKnife16", "cutBtn");
  EXPECT_TRUE(inScene("hint"));
  open(2);
  use("ItemRemote16", "display");
  use("ItemKnife16", "display");
  EXPECT_THAT(items(), ElementsAre("ItemCuts16"));
}

TEST_F(Room16Test, AMugPlacedBeforeTheCodeWaitsToBeFilled) {
  for (const char* type : {"ItemMug16", "ItemGlasses16", "ItemCuts16"}) grant(type);
  openFromHub(8);
  use("ItemMug16", "glassBtn");
  // Tapping the empty mug does not take it back: it still stands there after the glasses without
  // lenses have been refused.
  tap("glassBtn");
  tap("panelBtn");
  use("ItemGlasses16", "dispencer/glassesBtn");
  EXPECT_FALSE(canReach("dispencer/buttons/d1")) << "without lenses";
  EXPECT_TRUE(inScene("glass"));

  deselect();
  combine("ItemGlasses16", "ItemCuts16");
  use("ItemGlassesReady16", "dispencer/glassesBtn");
  dial("dispencer/buttons/d", 1, "35264");
  waitFor("panelBtn");
  sounds();
  tap("panelBtn", 2);
  EXPECT_THAT(sounds(), ElementsAre("Water"));
  EXPECT_TRUE(room().closeup(10).child("fullGlass").visible());
  tap("glassBtn");
  EXPECT_THAT(items(), ElementsAre("ItemMugFull16"));
}

TEST_F(Room16Test, TheSolvedPictureShowsWholeUntilTheBoxOpens) {
  grant("ItemMugFull16");
  open(7);
  use("ItemMugFull16", "fireBtn");
  tap("puzzle");
  // One shortest way from the board's start to its picture, as the numbers of the tiles moved.
  for (const int tile :
       {2, 9, 7,  6,  3, 15, 14, 8, 9, 2, 13, 7, 6, 3, 15, 11, 8,  12, 5,  9,  2, 13, 4,  2, 13, 6,
        3, 8, 12, 13, 9, 5,  13, 9, 6, 3, 7,  4, 3, 7, 8,  12, 11, 14, 10, 13, 9, 10, 14, 15}) {
    // Checked before each move, the last included, so the whole picture has to appear with the
    // final tile and not earlier.
    EXPECT_FALSE(view("panel/whole").visible());
    tap(view("panel/buttons/b", tile));
  }
  EXPECT_TRUE(view("panel/whole").showing());
  EXPECT_FALSE(view("box").visible());
  wait(0.5s);
  EXPECT_FALSE(view("panel").visible());
  EXPECT_TRUE(view("box").visible() && view("card").visible());
}

TEST_F(Room16Test, OnlyATileBesideTheGapSlidesAndTheThumbnailFollows) {
  grant("ItemMugFull16");
  open(7);
  EXPECT_FALSE(canReach("puzzle"));
  use("ItemMugFull16", "fireBtn");
  const auto& thumbnail = dynamic_cast<engine::Image&>(*view("puzzle").children().back());
  // Kept from before the slide, so that the end of the test can show that the thumbnail's drawing
  // has changed.
  const auto before = thumbnail.picture();
  tap("puzzle");

  auto expected = places("panel/buttons/b", 15);
  sounds();
  // None of these four lies beside the gap, so nothing slides and nothing sounds.
  for (const int tile : {8, 9, 1, 11}) tap(view("panel/buttons/b", tile));
  EXPECT_THAT(sounds(), IsEmpty());
  tap("panel/buttons/b2");
  back();
  EXPECT_EQ(closeup(), 7);
  expected[1] = {260, 0};
  EXPECT_EQ(places("panel/buttons/b", 15), expected);
  EXPECT_NE(thumbnail.picture()->recording()->sprites, before->recording()->sprites);
}

TEST_F(Room16Test, TheCardEndsInTheSceneEvenIfThePlayerHasSteppedBackButNotIfTheyWentOn) {
  // The way back to the scene goes on from the hub, where the door still looks shut; it leaves
  // the sofa alone.
  for (const int meanwhile : {0, 1}) {
    enter(16);
    grant("ItemCard16");
    openFromHub(9);
    use("ItemCard16", "cardBtn");
    back();
    // With 0 the player waits in the hub and is taken on to the scene. With 1 they have opened
    // another close-up, and the delayed return must leave them in it.
    if (meanwhile != 0) tap(view("c", meanwhile));
    wait(0.5s);
    EXPECT_EQ(closeup(), meanwhile);
    toScene();
    EXPECT_FALSE(canReach("closeup_btn_10"));
    EXPECT_TRUE(canReach("door_open"));
  }
}

}  // namespace
}  // namespace play
