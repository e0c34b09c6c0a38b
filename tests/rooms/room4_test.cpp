/*
 * Plays room 4 and checks the note, the number wheels, the tile pictures and the ruler that leads
 * to the key. The helpers follow the room's own course: solveTiles turns the tiles right,
 * takeRuler waits for the picture to slide off the ruler, and openDrawer sets the wheels. Several
 * tests put a puzzle away halfway and come back, to see that it kept its state. The last one
 * compares the pictures' pixels directly.
 */
#include "game/game_test.h"
#include "tolvane/rooms/room4/shuffle_game.h"
#include "tolvane/ui/inventory.h"

namespace play {
namespace {

using tolvane::Inventory;
using tolvane::room4::ShuffleGame;

class Room4Test : public GameTest {
 protected:
  void SetUp() override { enter(4); }

  // Refers to the live tiles, so each read sees the taps made so far. The cast throws if the view
  // is not the shuffle game.
  static const auto& tiles() { return dynamic_cast<ShuffleGame&>(view("game")).tiles().shown; }
  // Five tiles of 130 in a row: tile 7 is in column 2 of row 1, at (370, 235).
  static Point middleOf(int tile) { return {110.0 + tile % 5 * 130, 105.0 + tile / 5 * 130}; }

  void takeNote() {
    open(3);
    tap("note");
  }

  void solveTiles() {
    open(4);
    tap("mc");
    for (int tile = 0; tile < 15; ++tile) {
      // A tap moves a tile on to the next of five pictures, and picture 0 is the goal. A tile
      // showing 3 needs two taps, and one showing 0 needs none.
      for (int taps = (5 - tiles()[tile]) % 5; taps > 0; --taps) tapAt(middleOf(tile));
    }
  }

  void takeRuler() {
    solveTiles();
    wait(2.1s);
    tap("ruler");
  }

  void openDrawer() {
    open(2);
    tap("btn");
    dial("game/num", 1, "4735");
    wait(1.1s);
  }
};

TEST_F(Room4Test, TheNoteTurnsBothWaysAndStaysAsItWasLeft) {
  takeNote();
  select("ItemNote4");
  tap("noteCloseup/note");
  EXPECT_FALSE(canReach("noteCloseup/note"));
  back();
  EXPECT_EQ(Inventory::getSelectedType(), "na");
  EXPECT_EQ(room().backBtn(), nullptr);

  select("ItemNote4");
  // The note comes back with the side up that it was left on.
  tap("noteCloseup/noteBack");
  EXPECT_TRUE(canReach("noteCloseup/note"));
}

TEST_F(Room4Test, PuttingTheNoteAwayNeverStrandsACloseup) {
  takeNote();
  takeRuler();
  const std::function<void()> ways[] = {[this] { back(); }, [this] { deselect(); },
                                        [this] { select("ItemRuler4"); }};
  for (const auto& putAway : ways) {
    open(2);
    // Brings up the wheels over the close-up, so the note has two things beneath it to clear away.
    tap("btn");
    select("ItemNote4");
    EXPECT_TRUE(canReach("noteCloseup/note"));
    putAway();
    EXPECT_EQ(closeup(), 0);
    EXPECT_FALSE(inScene("noteCloseup"));
    EXPECT_EQ(room().backBtn(), nullptr);
  }

  open(5);
  deselect();
  EXPECT_NE(room().backBtn(), nullptr) << "no note was being read";
}

TEST_F(Room4Test, TheWheelsAndTilesKeepTheirPlacesWhenPutAway) {
  open(2);
  tap("btn");
  dial("game/num", 1, "4734");
  back();
  EXPECT_EQ(closeup(), 2);
  EXPECT_EQ(tolvane::symbolOn(view("nums/num2")), '7');
  EXPECT_FALSE(inScene("openDrawer"));
  tap("btn");
  // The wheels still show 4734, so one step on the last one completes the code.
  tap("game/btn4");
  EXPECT_TRUE(inScene("openDrawer"));

  takeNote();
  open(4);
  tap("mc");
  // This is a copy, so the tap below does not change it along with the board.
  auto expected = tiles();
  // Tile 14 has its middle at (630, 365) and reaches 65 each way, so this is just inside its far
  // corner.
  tapAt({694, 429});
  expected[14] = (expected[14] + 1) % 5;
  select("ItemNote4");
  open(4);
  tap("mc");
  EXPECT_EQ(tiles(), expected);
}

TEST_F(Room4Test, TheSolvedBoardTakesNoTapsAndSlidesOnceEvenWhenLeft) {
  open(4);
  EXPECT_FALSE(canReach("ruler"));
  solveTiles();
  sounds();
  tapAt(middleOf(0));
  toScene();
  wait(2.1s);
  // Kept because reading empties the log and two checks need it.
  const auto heard = sounds();
  EXPECT_THAT(heard, Not(Contains("Paper")));
  EXPECT_THAT(heard, Contains("HeavySlide").Times(1));
  EXPECT_TRUE(inScene("pic/bottom"));

  open(4);
  tapAt({200, 250});
  EXPECT_FALSE(view("game").visible()) << "the picture that slid aside is only a picture now";
  tap("ruler");
  EXPECT_THAT(items(), ElementsAre("ItemRuler4"));
}

TEST_F(Room4Test, TheRulerCanBeTakenWhileThePictureSlidesOverIt) {
  solveTiles();
  wait(1.8s);
  // Makes sure that the slide is still under way, or the tap would prove nothing.
  ASSERT_TRUE(view("mc").tweening()) << "the picture's tag is still over the ruler";
  tapAt({580, 240});
  EXPECT_THAT(items(), ElementsAre("ItemRuler4"));
}

TEST_F(Room4Test, TheWholeRulerCutsNothingAndOpensNothing) {
  takeRuler();
  openDrawer();
  use("ItemRuler4", "btn");
  EXPECT_FALSE(inScene("openApple") || view("game").visible());
  open(7);
  tap("btn");
  EXPECT_FALSE(inScene("doorOpen"));
  EXPECT_THAT(items(), ElementsAre("ItemRuler4"));
}

TEST_F(Room4Test, TheBrokenRulerIsKeptUntilTheDrawerIsOpen) {
  takeRuler();
  open(5);
  use("ItemRuler4", "book");
  tap("ruler");
  EXPECT_TRUE(inScene("bookRuler") && !inScene("bookRuler/full"));

  // openDrawer now taps with the broken ruler selected while the drawer is still shut, and that
  // must not use it up.
  select("ItemBrokenRuler4");
  openDrawer();
  EXPECT_THAT(items(), ElementsAre("ItemBrokenRuler4"));
  tap("btn");
  EXPECT_THAT(items(), IsEmpty());
  tapAt({350, 220});
  tapAt({350, 220});
  EXPECT_THAT(items(), ElementsAre("ItemKey4"));
}

TEST_F(Room4Test, EveryTileLooksClearlyDifferentInEachPicture) {
  const tolvane::Grid grid{{0, 0, 650, 390}, 5, 3};
  std::vector<engine::Pixels> pictures;
  for (const char number : std::string_view("12345")) {
    const View picture(std::string("shufflepic") + number);
    pictures.push_back(engine::Picture::of(picture, grid.area, 1)->pixels());
  }
  // The mean difference of a pixel's red, green and blue together, out of 765.
  const auto difference = [&](int a, int b, engine::Rect tile) {
    double sum = 0;
    for (int y = static_cast<int>(tile.y); y < tile.y + tile.height; ++y) {
      for (int x = static_cast<int>(tile.x); x < tile.x + tile.width; ++x) {
        for (const int shift : {0, 8, 16}) {
          // The casts come before the subtraction, since unsigned values would wrap round when the
          // second is larger.
          sum += std::abs(static_cast<int>(pictures[a].at(x, y) >> shift & 255) -
                          static_cast<int>(pictures[b].at(x, y) >> shift & 255));
        }
      }
    }
    return sum / (tile.width * tile.height);
  };
  for (int tile = 0; tile < grid.size(); ++tile) {
    for (int a = 0; a < 5; ++a) {
      // Starting after a takes each pair once: ten pairs for each of the 15 tiles.
      for (int b = a + 1; b < 5; ++b) {
        EXPECT_GT(difference(a, b, grid.rectOf(grid.cell(tile))), 100)
            << "tile " << tile << " of pictures " << a + 1 << " and " << b + 1;
      }
    }
  }
}

}  // namespace
}  // namespace play
