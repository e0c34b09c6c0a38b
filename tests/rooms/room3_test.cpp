/*
 * Plays room 3 and checks its chalk drawing, its cabinet code and above all the sliding blocks
 * that hold the dynamite in. showBoard goes through the cabinet and the toy to bring up the board,
 * and slide then moves one block and lets it settle. Using drag without that wait lets a test act
 * while a block is still moving.
 */
#include "game/game_test.h"
#include "tolvane/ui/inventory.h"

namespace play {
namespace {

class Room3Test : public GameTest {
 protected:
  void SetUp() override { enter(3); }

  static View& block(int number) { return view("board/block_holder/block", number); }

  void showBoard() {
    open(1);
    dial("nums/num", 0, "3524");
    waitFor("toy");
    tap("toy");
    open(4);
    use("ItemToy3", "btn2");
    tap("btn2", 2);
    // Empties the log so that a test hears only what it does on the board.
    sounds();
  }

  void slide(int number, Point by) {
    drag(block(number), {by});
    wait(0.3s);
  }
};

TEST_F(Room3Test, TheFirstTapOnlySlidesTheSheetAndEachChalkColoursItsOwnPart) {
  open(5);
  tap("btn2");
  EXPECT_TRUE(!inScene("chalkBlue") && inScene("chalk") && inScene("chalkPink"));
  use("ItemChalkBlue3", "btn");
  wait(0.7s);
  EXPECT_EQ(view("sheet").x(), -480);
  EXPECT_EQ(view("drawing").x(), 580);
  EXPECT_EQ(tolvane::Inventory::getSelectedType(), "ItemChalkBlue3");

  // The first use only slid the sheet aside and left the chalk selected, so a plain tap colours
  // now.
  tap("btn");
  EXPECT_THAT(items(), IsEmpty());
  EXPECT_TRUE(view("blue/front").visible() && inScene("blue/front"));
  EXPECT_FALSE(view("green/front").visible() || view("pink/front").visible());
}

TEST_F(Room3Test, AChalkOpensNeitherTheHouseNorTheDoor) {
  open(6);
  tap("btn2");
  use("ItemChalkGreen3", "btn");
  open(4);
  use("ItemChalkGreen3", "btn2");
  tap("btn2");
  EXPECT_THAT(items(), ElementsAre("ItemChalkGreen3"));
  EXPECT_FALSE(inScene("doorOpen") || inScene("roofFull") || inScene("openHouse"));
}

TEST_F(Room3Test, TheCabinetOpensASecondAfterItsCodeEvenFromAfar) {
  open(1);
  dial("nums/num", 0, "3524");
  // The right code locks the wheels, so this one stays at 3.
  tap("nums/num0");
  EXPECT_EQ(tolvane::symbolOn(view("nums/num0")), '3');
  EXPECT_FALSE(canReach("toy"));
  back();
  wait(1s);
  EXPECT_TRUE(inScene("cabinetOpen") && inScene("toy"));
}

TEST_F(Room3Test, BlocksKeepToTheirLanesAndStayPutWhileTheBoardIsAway) {
  showBoard();
  // Cells are 80 wide: 40 to the left is a tie and falls back to x 160, and the 90 upward is
  // ignored because the block keeps to its row.
  slide(8, {-40, -90});
  EXPECT_EQ(block(8).position(), (Point{160, 320})) << "halfway counts for the higher cell";
  EXPECT_THAT(sounds(), ElementsAre("Click"));

  const Point grip = press(block(8));
  moveTo(grip - Point{350, 0});
  EXPECT_EQ(block(8).x(), 80) << "flush against the bed, however fast";
  release();
  wait(0.3s);
  EXPECT_THAT(sounds(), ElementsAre("Click", "SFXRoom8Handle"));

  press(block(1));
  // The pointer leaves the stage without a release, and the block stays put in silence.
  Engine::stage().leave();
  wait(0.3s);
  EXPECT_THAT(sounds(), IsEmpty());

  slide(6, {-380, 0});
  back();
  EXPECT_EQ(closeup(), 0);
  open(4);
  EXPECT_EQ(block(6).position(), (Point{0, 0}));
  EXPECT_TRUE(canReach("board/block_holder/block6"));
}

TEST_F(Room3Test, NothingSlipsIntoTheCellWhereABlockIsSettling) {
  showBoard();
  // 201 is 39 short of three cells, so block 7 is still gliding to x 0 when block 1 comes down.
  drag(block(7), {{-201, 0}});
  slide(1, {0, 80});
  EXPECT_EQ(block(7).x(), 0);
  EXPECT_EQ(block(1).y(), 240);
}

TEST_F(Room3Test, TheDynamiteWinsOnceEvenIfItIsCaughtWhileSettling) {
  showBoard();
  // These six slides clear the way for block 9. Blocks cannot pass one another, so their order
  // counts.
  slide(6, {-240, 0});
  slide(2, {0, -80});
  slide(7, {-240, 0});
  slide(5, {0, 80});
  slide(8, {-80, 0});
  slide(4, {0, 160});
  EXPECT_FALSE(inScene("key"));

  drag(block(9), {{205, 0}});
  // Catches the dynamite before it has settled, which must neither hold it back nor make it win
  // twice.
  tap(block(9));
  wait(0.4s);
  sounds();
  tap(block(9));
  wait(1.5s);
  EXPECT_EQ(block(9).x(), 480) << "out of the board";
  EXPECT_THAT(sounds(), IsEmpty()) << "the key drops a second after the dynamite is out";
  wait(0.5s);
  EXPECT_THAT(sounds(), ElementsAre("MetalDrop"));

  tap("btn2");
  tap("key");
  EXPECT_THAT(items(), ElementsAre("ItemKey3"));
}

}  // namespace
}  // namespace play
