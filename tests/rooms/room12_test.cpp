/*
 * Proves that the circuit board has a single solution, then plays room 12 from the shaft and the
 * cabinet to the jump from the window. The proof works on the leads of each tile, as bits, and
 * searches the board cell by cell; the artwork's own rotations serve as the expected answer. The
 * other tests work through closeups and check that the room's scene follows, that wrong items are
 * refused and that delayed openings come on time.
 */
#include <map>

#include "game/game_test.h"
#include "tolvane/puzzles/turning_tiles.h"
#include "tolvane/rooms/room12/circuit_puzzle.h"
#include "tolvane/ui/inventory.h"

namespace play {
namespace {

using tolvane::Inventory;
using tolvane::quarterTurnsOf;
using tolvane::room12::CircuitPuzzle;

constexpr int SIZE = CircuitPuzzle::SIZE;

/// The sides of a tile at which a lead ends, as bits.
enum Side { TOP = 1, RIGHT = 2, BOTTOM = 4, LEFT = 8 };
using Setting = std::vector<int>;

// Turns a tile clockwise by shifting its bits, then folds those pushed past LEFT back to TOP. A
// bend, TOP | RIGHT = 3, turned three times gives 24; 24 | 1 = 25, and the mask leaves 9, LEFT |
// TOP. Expects 0 to 3 turns, and at() throws on a kind that is not in the table.
int leadsOf(const View& tile, int turns) {
  static const std::map<std::string, int> UNTURNED{{"CircuitItem1", TOP},
                                                   {"CircuitItem2", TOP | RIGHT},
                                                   {"CircuitItem3", LEFT | TOP | RIGHT},
                                                   {"CircuitItem4", TOP | BOTTOM},
                                                   {"CircuitItem5", TOP}};
  const int leads = UNTURNED.at(tile.kind()) << turns;
  return (leads | leads >> 4) & 15;
}

/// Every way to go on from `begun` that leaves no loose end.
std::set<Setting> closedSettings(const tolvane::Views& tiles, Setting begun = {}) {
  // Cells are filled row by row, so the length of `begun` is the index of the next one.
  const int cell = static_cast<int>(begun.size());
  if (cell == tiles.size()) return {begun};
  // `fixed` holds the sides already decided by an earlier neighbour or the board's edge, and
  // `wanted` those of them that need a lead. In cell 0 nothing may point up or left, so a bend
  // fits only as RIGHT | BOTTOM.
  int fixed = TOP | LEFT;
  if (cell % SIZE == SIZE - 1) fixed |= RIGHT;
  if (cell / SIZE == SIZE - 1) fixed |= BOTTOM;
  int wanted = 0;
  if (cell >= SIZE && (begun[cell - SIZE] & BOTTOM) != 0) wanted |= TOP;
  if (cell % SIZE > 0 && (begun[cell - 1] & RIGHT) != 0) wanted |= LEFT;

  // A set, because different turns can give the same leads: a straight tile has two ways, not
  // four. Without it the same branches would be searched again.
  std::set<int> ways;
  for (int turns = 0; turns < 4; ++turns) ways.insert(leadsOf(tiles[cell], turns));
  std::set<Setting> found;
  begun.push_back(0);
  for (const int leads : ways) {
    begun.back() = leads;
    if ((leads & fixed) == wanted) found.merge(closedSettings(tiles, begun));
  }
  return found;
}

class Room12Test : public GameTest {
 protected:
  void SetUp() override { enter(12); }

  void grantAndUse(const std::string& type, std::string_view path) {
    Inventory::addItem(type, {});
    use(type, path);
  }
};

TEST_F(Room12Test, TheBoardsOnlySettingWithoutLooseEndsIsItsSolutionAndOneCircuit) {
  const View artwork("CloseupRoom12_5");
  const tolvane::Views tiles = CircuitPuzzle(artwork.child("puzzle")).tiles();
  Setting solution;
  for (const View* tile : tiles)
    solution.push_back(leadsOf(*tile, quarterTurnsOf(tile->rotation())));
  // Must stop the test on failure: the spread below has no bounds check and relies on no lead
  // pointing off the board.
  ASSERT_THAT(closedSettings(tiles), ElementsAre(solution));

  std::set<int> reached;
  // Follows leads from cell to cell until nothing new is reached. Looking at one side of each join
  // is enough, as no end is loose.
  const std::function<void(int)> spread = [&](int cell) {
    if (!reached.insert(cell).second) return;
    for (const auto& [side, step] : {std::pair{TOP, -SIZE}, {RIGHT, 1}, {BOTTOM, SIZE}, {LEFT, -1}})
      if ((solution[cell] & side) != 0) spread(cell + step);
  };
  spread(0);
  EXPECT_EQ(std::ssize(reached), tiles.size());
}

TEST_F(Room12Test, StraightTilesFitEitherWayAndTheSolvedBoardLocksLightsAndGivesWay) {
  open(5);
  grantAndUse("ItemCrowbar12", "shaft");
  const View artwork("CloseupRoom12_5");
  for (const View* tile : CircuitPuzzle(view("puzzle")).tiles()) {
    // Straight tiles are aimed half a turn away from the artwork, which must count as solved too.
    const double goal = artwork.child("puzzle/" + tile->name()).rotation() +
                        (tile->kind() == "CircuitItem4" ? 180 : 0);
    while (tile->hooked() && quarterTurnsOf(tile->rotation()) != quarterTurnsOf(goal)) tap(*tile);
  }
  sounds();
  tap("puzzle/part_1_1");
  EXPECT_EQ(view("puzzle/part_1_1").frame(), 2);
  EXPECT_FALSE(canReach("rope"));

  back();
  wait(1s);
  EXPECT_THAT(sounds(), ElementsAre("Click", "WoodStump"));
  EXPECT_FALSE(inScene("shaftCircuit"));
  open(5);
  tap("rope");
  EXPECT_FALSE(inScene("rope"));
  EXPECT_TRUE(inScene("knife"));
}

TEST_F(Room12Test, TheShaftSeenFromTheAisleShowsTheTilesAsTheyStand) {
  open(5);
  grantAndUse("ItemCrowbar12", "shaft");
  const tolvane::Views board = CircuitPuzzle(view("puzzle")).tiles();
  const tolvane::Views inScene = CircuitPuzzle(room().child("shaftCircuit")).tiles();
  // Compares by index, so both boards must list their tiles in the same order.
  const auto standAlike = [&] {
    for (int tile = 0; tile < board.size(); ++tile) {
      if (quarterTurnsOf(board[tile].rotation()) != quarterTurnsOf(inScene[tile].rotation()))
        return false;
    }
    return true;
  };
  EXPECT_TRUE(standAlike());
  for (const char* tile : {"part_1_1", "part_3_4", "part_3_4", "part_6_6"}) {
    tap(view("puzzle").child(tile));
    EXPECT_TRUE(standAlike()) << tile;
  }
}

TEST_F(Room12Test, TheKnobWantsTheCoinAndOpensASecondAfterItsLastPress) {
  open(3);
  tap("knobBtn");
  sounds();
  tap("puzzle/btn");
  EXPECT_THAT(sounds(), IsEmpty());

  grantAndUse("ItemCoin12", "puzzle/btn");
  tap("puzzle/btn");
  wait(0.6s);
  tap("puzzle/btn");
  back();
  EXPECT_EQ(closeup(), 3);
  // Now 1.1 s after the first press but only 0.5 s after the second, so a delay counted from the
  // first would already have opened the cabinet.
  wait(0.5s);
  EXPECT_FALSE(inScene("openCabinet"));
  wait(0.6s);
  EXPECT_TRUE(inScene("openCabinet"));
  EXPECT_FALSE(canReach("knobBtn"));
}

TEST_F(Room12Test, TheCaseReadsTheMapFromFlagToPlaneAndHoldsOneGun) {
  open(3);
  tap("knobBtn");
  grantAndUse("ItemCoin12", "puzzle/btn");
  tap("puzzle/btn");
  waitFor("caseBtn");
  tap("caseBtn");
  // The right digits backwards, which must not open the case.
  dial("puzzle2/num", 1, "2683");
  wait(1.1s);
  EXPECT_FALSE(inScene("briefcaseOpened"));

  dial("puzzle2/num", 1, "3862");
  back();
  EXPECT_EQ(closeup(), 3);
  waitFor("briefcaseOpened");
  tap("briefcaseOpened", 2);
  wait(1s);
  EXPECT_THAT(items(), ElementsAre("ItemGun12"));
  EXPECT_FALSE(inScene("gun"));
}

TEST_F(Room12Test, TheWindowWantsALoadedGunAndThenAWholeParachute) {
  open(4);
  grantAndUse("ItemGun12", "btn");
  grantAndUse("ItemBagRope12", "btn");
  EXPECT_FALSE(inScene("window"));

  grantAndUse("ItemGunLoaded12", "btn");
  grantAndUse("ItemBag12", "broken");
  EXPECT_TRUE(inScene("window") && loops("Wind"));
  EXPECT_FALSE(room().won());

  // The earlier refusal left this item in the inventory, so it is used without being granted
  // again.
  use("ItemBagRope12", "broken");
  EXPECT_TRUE(room().won());
  wait(1s);
  EXPECT_FALSE(loops("Wind"));
}

TEST_F(Room12Test, TheWindEndsWhenTheRoomIsLeftForTheMenu) {
  open(4);
  grantAndUse("ItemGunLoaded12", "btn");
  ASSERT_TRUE(loops("Wind"));
  // Leaves with the loop still running, so the room itself has to stop it.
  leaveForMenu();
  EXPECT_FALSE(loops("Wind"));
}

}  // namespace
}  // namespace play
