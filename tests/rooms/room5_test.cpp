/*
 * Plays room 5 by taps and item uses, from the dartboard to the open door. throwAt turns rim
 * numbers into taps, and slate reads the running total that the tests match against reads. A total
 * of 39 wins the darts and brings out the screw; the screw makes the hole in the brick, and brick
 * and handle make the hammer for the door.
 */
#include "engine/text_field.h"
#include "game/game_test.h"
#include "tolvane/rooms/room5/darts.h"

namespace play {
namespace {

using engine::Color;
using tolvane::room5::Darts;

constexpr Point BULL{440, 270};

class Room5Test : public GameTest {
 protected:
  void SetUp() override { enter(5); }

  /// Taps each of these numbers on the board's rim.
  void throwAt(std::initializer_list<int> numbers) {
    for (const int number : numbers) {
      // A number that isn't on the rim gives the index one past the last sector; nothing here
      // stops it.
      const auto sector = std::ranges::find(Darts::sectorNums, number) - Darts::sectorNums.begin();
      tapAt(BULL + Darts::middleOf(static_cast<int>(sector), 212));
    }
  }

  static std::pair<std::string, Color> slate() {
    const auto& field = room().closeup(7).textField("tb");
    EXPECT_EQ(room().textField("score").text(), field.text()) << "the slate in the scene";
    return {field.text(), field.color()};
  }
  static auto reads(const char* text, std::uint32_t color = 0xFFFFFF) {
    return testing::Pair(text, Color::rgb(color));
  }
};

TEST_F(Room5Test, APointCountsByItsAngleAlone) {
  // {-3e-14, -100} lies about 3e-16 radians short of 12 o'clock. Added to a full turn, so small an
  // angle rounds away, and a sector worked out that way would be 16, one past the end, instead of
  // 15.
  const std::pair<Point, int> cases[] = {
      {{0, -100}, 11}, {{-1, -100}, 9}, {{-3e-14, -100}, 9}, {{5, 0}, 4},
      {{240, 0}, 4},   {{0, 100}, 5},   {{-100, 0}, 14},
  };
  for (const auto& [point, value] : cases)
    EXPECT_EQ(Darts::sectorNums.at(Darts::sectorAt(point)), value) << point.x << ", " << point.y;
}

TEST_F(Room5Test, EverySectorScoresTheNumberOnItsRim) {
  // Clockwise from 12 o'clock, as the board is drawn.
  constexpr std::array<int, 16> RIM{11, 17, 13, 1, 4, 15, 7, 20, 5, 12, 8, 10, 14, 19, 2, 9};
  open(7);
  int score = 0;
  // No running total here hits 39, which would win and end the throwing: the full series add up to
  // 41, 20, 32, 30 and 35, and the last dart scores 9 alone.
  for (int sector = 0; sector < 16; ++sector) {
    if (sector % Darts::PER_SERIES == 0 && sector > 0) {
      tapAt(BULL + Point{0, -212});  // A tap after the third dart only clears the board.
      score = 0;
    }
    const double middle = engine::toRadians(22.5 * (sector + 0.5));
    // y grows downwards, hence the minus. Sector 4 has its middle at 101.25 degrees, about 208
    // right of the bull and 41 below it.
    tapAt(BULL + Point{212 * std::sin(middle), -212 * std::cos(middle)});
    score += RIM.at(sector);
    EXPECT_EQ(slate().first, std::to_string(score)) << "sector " << sector;
  }
}

TEST_F(Room5Test, AMissedSeriesTurnsRedAndTheNextTapOnlyClearsIt) {
  open(7);
  // sounds() hands over what has played since the last call, so a bare call drops the earlier
  // ones.
  sounds();
  throwAt({20, 20});
  EXPECT_THAT(sounds(), ElementsAre("WoodStump")) << "a sector takes one dart";
  EXPECT_EQ(view("arrow1").position(), (Point{473, 436}));
  EXPECT_EQ(view("arrow1").scaleY(), -1);
  EXPECT_GT(view("arrow1").width(), 50) << "the picture is whole";
  EXPECT_TRUE(view("life2").visible() && !view("life1").visible());

  back();
  EXPECT_TRUE(inScene("thrown/arrow1") && !inScene("life1"));
  open(7);
  throwAt({17, 15});
  EXPECT_THAT(slate(), reads("52", 0xFF0000));

  // This tap is spent on clearing, so the 19 doesn't count and can be thrown again: 19 + 17 = 36.
  throwAt({19});
  EXPECT_THAT(slate(), reads("0"));
  EXPECT_TRUE(view("life1").visible() && !view("arrow1").visible());
  throwAt({19, 17});
  EXPECT_THAT(slate(), reads("36"));
  EXPECT_EQ(view("arrow1").scaleX(), -1);
  EXPECT_EQ(view("arrow1").scaleY(), 1);
}

TEST_F(Room5Test, TheThirdDartCanWinAndTheScrewComesOutWhileThePlayerIsAway) {
  open(7);
  throwAt({17, 20, 2});
  sounds();
  // 17 + 20 + 2 = 39 has won, so a further tap neither sounds nor clears the slate.
  throwAt({5});
  EXPECT_THAT(sounds(), IsEmpty());
  EXPECT_THAT(slate(), reads("39", 0x00FF00));

  back();
  EXPECT_FALSE(inScene("screwU"));
  wait(1.1s);
  EXPECT_TRUE(inScene("screwU"));
  open(7);
  tap("screwBtn");
  tapAt(BULL);
  EXPECT_THAT(items(), ElementsAre("ItemScrew5"));
  EXPECT_TRUE(inScene("hole") && !inScene("screwU"));
}

TEST_F(Room5Test, EachToolDoesOnlyItsOwnJobAndTheDoorTakesTwoBlows) {
  open(7);
  throwAt({19, 20});
  waitFor("screwBtn");
  tap("screwBtn");
  open(6);
  tap("sickle");
  open(3);
  tap("axe");

  open(2);
  use("ItemAxe5", "brickIn");
  open(4);
  use("ItemAxe5", "btn");
  open(5);
  use("ItemSickle5", "handle");
  EXPECT_THAT(items(), UnorderedElementsAre("ItemScrew5", "ItemSickle5", "ItemAxe5"));
  EXPECT_TRUE(inScene("brickIn") && inScene("handle0") && inScene("handle"));

  use("ItemAxe5", "handle");
  EXPECT_TRUE(inScene("mop") && !inScene("handle"));
  open(2);
  use("ItemSickle5", "brickIn");
  tap("brick");
  combine("ItemScrew5", "ItemBrick5");
  combine("ItemHandle5", "ItemBrickWithHole5");

  open(4);
  use("ItemHammer5", "btn");
  EXPECT_TRUE(holds("ItemHammer5") && inScene("handle1") && !inScene("doorOpen"));
  sounds();
  // use() struck the first blow and left the hammer in the inventory, so plain taps finish the
  // job. Two of them still play each sound once.
  tap("btn", 2);
  EXPECT_THAT(items(), IsEmpty());
  EXPECT_TRUE(inScene("openDoor") && !inScene("handle1") && !inScene("bullies"));
  wait(1.1s);
  EXPECT_THAT(sounds(), ElementsAre("MetalBreak", "OpenDoorSound", "Click"));
  EXPECT_EQ(closeup(), 0);
}

}  // namespace
}  // namespace play
