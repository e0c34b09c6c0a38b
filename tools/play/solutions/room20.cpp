// Room 20: the maze and the chest are worked out by search, and the narrator is answered with yes.
#include "play/solutions/room20.h"

#include "play/search.h"
#include "play/solution.h"
#include "tolvane/game.h"
#include "tolvane/rooms/room20/ball_maze.h"
#include "tolvane/rooms/room20/knob_box.h"
#include "tolvane/rooms/room20/sliding_safe.h"
#include "tolvane/ui/intro_screen.h"

namespace play::room20 {
namespace {

using tolvane::Cell;
using tolvane::DIRECTIONS;
using tolvane::room20::BallMaze;
using tolvane::room20::Knobs;
using tolvane::room20::SafeBoard;

/// Every place to which one drag can take the piece, with the way there.
std::map<Cell, std::vector<Point>> waysOf(const SafeBoard& board, int piece) {
  // Searches breadth-first from the piece's own cell, whose way is empty. The map doubles as the
  // set of visited cells, so the first way found to a cell, one with the fewest legs, is kept.
  std::map<Cell, std::vector<Point>> ways{{board.itemPosition[piece], {}}};
  for (std::deque open{board.itemPosition[piece]}; !open.empty(); open.pop_front()) {
    for (const Cell direction : DIRECTIONS) {
      const Cell from = open.front();
      const Cell to = from + direction;
      if (ways.contains(to) || !board.fits(piece, to)) continue;
      ways[to] = ways[from];
      // A leg is the offset from the cell before, not from the start: two cells to the right are
      // two equal legs. Each cell between has passed the test for room, so the piece goes round
      // obstacles.
      ways[to].push_back(SafeBoard::GRID.cornerOf(to) - SafeBoard::GRID.cornerOf(from));
      open.push_back(to);
    }
  }
  return ways;
}

constexpr double DIGIT_PITCH = 170;  ///< How far a roller's stripe moves for one digit.

/// The chest's pieces, dragged from their start.
void dragSafeOpen(Player& player) {
  // The plan starts from the untouched board, so the pieces must stand there: openChest() taps the
  // reset button first.
  for (const auto& [item, legs] : safeSolution()) {
    player.drag(Player::view("camera2/puzzle/item", item), legs);
  }
}

void collect(Player& player) {
  player.take("ItemWalker20", 9, "walkerBtn");
  player.useIn(
      "knock the key out of the lamp", [] { return !shown(9, "lampBtn"); }, 9, "ItemWalker20",
      "lampBtn");
  player.take("ItemMeter20", 3, "meter");
  player.take("ItemKey20", 3, "key");
  player.useIn(
      "unlock the suitcase", [] { return !shown(1, "btn"); }, 1, "ItemKey20", "btn");
  player.take("ItemPill201", 1, "pill");
  player.take("ItemFuse20", 1, "fuse");
  player.take("ItemPill202", 2, "pill1");
  player.take("ItemPill203", 2, "pill2");
}

void flushRadiator(Player& player) {
  player.useIn(
      "fit the meter", [] { return !shown(5, "btn"); }, 5, "ItemMeter20", "btn");
  player.step(
      "set the pressure", [&] { return shown(5, "pill") || player.gotten("ItemPill205"); },
      [&] {
        player.open(5);
        player.tap("meter");
        // The needles creep after the setting: once they rest, they tell it.
        player.wait(6s);
        const double setting = Player::view("puzzle/arrow").rotation() + 180;
        constexpr double GOAL = 170;
        constexpr double DEGREES_PER_STEP = 10;
        // One unit of the setting takes ten degrees of the valve: a setting of 150 is 20 short of
        // 170 and needs 200 degrees. A setting above the goal gives a negative turn, the other
        // way.
        turnValve(player, static_cast<int>(std::lround((GOAL - setting) * DEGREES_PER_STEP)));
        // turnValve() ends with the pointer still pressed, so letting go is left to its caller.
        player.release();
      });
  player.take("ItemPill205", 5, "pill");
}

void openChest(Player& player) {
  player.step(
      "open the box room", [] { return shown(6, "camera1"); },
      [&] {
        player.open(6);
        player.dial("num", 1, "361724");
      });
  player.step(
      "put the fuse in", [] { return !shown(6, "camera3/btn"); },
      [&] {
        player.open(6);
        player.tap("camera1/btn3");
        player.use("ItemFuse20", "camera3/btn");
      });
  player.step(
      "open the chest", [] { return shown(6, "camera1/boxOpen"); },
      [&] {
        player.open(6);
        player.tap("camera1/btn2");
        player.tap("camera2/puzzle/resetBtn");
        dragSafeOpen(player);
      });
  player.step(
      "take the screwdriver", [&] { return player.gotten("ItemScrewdriver20"); },
      [&] {
        player.open(6);
        player.tap("camera1/btn2");
        player.tap("camera2/screwdriver");
      });
}

void openTypewriter(Player& player) {
  player.useIn(
      "break the typewriter", [] { return shown(3, "brokenTypewriter"); }, 3, "ItemScrewdriver20",
      "btn");
  player.step(
      "open the box in the typewriter", [] { return shown(3, "boxOpen"); },
      [&] {
        player.open(3);
        player.tap("boxBtn");
        for (int knob = 0; knob < Knobs::COUNT; ++knob) {
          const std::string path = "puzzle/knob" + std::to_string(knob + 1);
          const int now = static_cast<int>(std::lround(Player::view(path).rotation())) % 180;
          // Knobs are compared modulo half a turn, and a tap counts for 45 degrees. With a code of
          // 45 and a knob at 135, 45 - 135 + 180 is 90, or two taps. Adding 180 keeps a difference
          // below zero from giving a negative count.
          player.tap(path, ((Knobs::CODE.at(knob) - now + 180) % 180) / 45);
        }
      });
  player.take("ItemPill204", 3, "pill");
}

void unlockDoor(Player& player) {
  // Pills 201 to 203 come from collect(), 204 from the typewriter and 205 from the radiator, so
  // all of those stages must have run.
  for (int pill = 201; pill <= 205; ++pill) {
    const std::string item = "ItemPill" + std::to_string(pill);
    const std::string placed = "pill" + std::to_string(pill);
    player.useIn(
        "put " + item + " in the lock", [placed] { return shown(4, placed); }, 4, item, "btn");
  }
  player.step(
      "turn the key at 94", [] { return shown(0, "doorOpen"); },
      [&] {
        player.open(4);
        for (const auto& roller : {std::pair{"btn1", 9}, {"btn2", 4}}) {
          const View& stripe = Player::view(std::string(roller.first) + "/stripe");
          // The stripe's y falls by DIGIT_PITCH for each digit: at -510 the roller stands at 3, so
          // reaching 9 takes six taps and reaching 4 takes one.
          const int now = static_cast<int>(std::lround(-stripe.y() / DIGIT_PITCH)) % 10;
          player.tap(roller.first, (roller.second - now + 10) % 10);
        }
        player.waitUntil([] { return !Player::view("key").tweening(); });
        player.tap("key");
      });
}

void solve(Player& player) {
  collect(player);
  flushRadiator(player);
  player.step(
      "roll the ball home on the television", [] { return !shown(8, "hitMC"); },
      [&] {
        player.open(8);
        for (const std::string& button : mazeSolution()) {
          player.tap(button);
          // Each button was planned from the place where the ball comes to rest, so a roll must
          // end before the next tap.
          player.waitUntil([] { return !Player::view("ball").tweening(); });
        }
      });
  openChest(player);
  openTypewriter(player);
  unlockDoor(player);

  const View& narrator = tolvane::Game::_instance->intro();
  // The door may bring up the narrator or find the room won; either counts as having gone through.
  player.step(
      "go through the door", [&] { return narrator.visible() || Player::room().won(); },
      [&] {
        player.toScene();
        player.waitFor("doorOpen");
        player.tap("doorOpen");
      });
  player.step(
      "answer the last question", [] { return Player::room().won(); },
      [&] {
        player.waitForNarrator();
        player.tap(narrator.child("yesBtn"));
      });
}

const Solution solution(20, solve);

}  // namespace

std::vector<std::string> mazeSolution() {
  using Place = std::pair<double, double>;
  const BallMaze maze = BallMaze::drawnIn(Player::view("hitMC"));
  const Point start = Player::view("ball").position();
  // A state is a resting place of the ball, and a direction without a stop is not offered. BUTTONS
  // and DIRECTIONS are matched by index, so their orders must agree.
  const auto expand = [&](const Place& ball, auto visit) {
    for (std::size_t i = 0; i < DIRECTIONS.size(); ++i) {
      const auto stop = maze.findTargetPosition({ball.first, ball.second}, DIRECTIONS[i]);
      if (stop) visit(BallMaze::BUTTONS[i], {stop->x, stop->y});
    }
  };
  return shortestSolution<std::string>(Place{start.x, start.y}, expand, [](const Place& ball) {
    return BallMaze::solvedAt({ball.first, ball.second});
  });
}

void eachSafeDrag(const SafeBoard& board,
                  const std::function<void(const Slide&, const SafeBoard&)>& visit) {
  for (int piece = 0; piece < SafeBoard::PIECES; ++piece) {
    // The piece's own cell is among the ways, so visit also gets an unchanged board with no legs.
    // Pieces count from 0 here and slides from 1, like the views.
    for (const auto& [cell, legs] : waysOf(board, piece)) {
      SafeBoard next = board;
      next.itemPosition[piece] = cell;
      visit({piece + 1, legs}, next);
    }
  }
}

const std::vector<Slide>& safeSolution() {
  // Solved at the first call and kept, as the start is the same board each time; the returned
  // reference stays valid between calls.
  static const auto slides =
      shortestSolution<Slide>(SafeBoard{}, eachSafeDrag, std::mem_fn(&SafeBoard::solved));
  return slides;
}

// Goes straight through with no goals to test, so each thing must still be in its place. It
// collects the meter that fitMeter() uses and the fuse that reachChest() uses.
void emptySuitcase(Player& player) {
  player.open(9);
  player.tap("walkerBtn");
  player.use("ItemWalker20", "lampBtn");
  player.tap("btn_3");
  player.tap("meter");
  player.tap("key");
  player.open(1);
  player.use("ItemKey20", "btn");
  player.tap("pill");
  player.tap("fuse");
  player.wait(0.7s);
}

void fitMeter(Player& player) {
  player.open(5);
  player.use("ItemMeter20", "btn");
  player.tap("meter");
}

void turnValve(Player& player, int degrees) {
  const View& valve = Player::view("puzzle/valve");
  const double start = valve.rotation();
  // The starting angle is read before the press, so the points keep to a fixed circle even while
  // the valve turns.
  const auto rim = [&](double turn) {
    return valve.localToStage({}) + Point::polar(115, start + turn);
  };
  player.pressAt(rim(0));
  // One far jump could pass for a turn the other way, as 300 degrees ends where -60 does. Each
  // move therefore stays under 60 degrees: 200 gives 4 moves of 50, and 0 still gives one.
  const int steps = std::abs(degrees) / 60 + 1;
  for (int step = 1; step <= steps; ++step) player.moveTo(rim(1.0 * degrees * step / steps));
}

void reachChest(Player& player) {
  player.open(6);
  player.dial("num", 1, "361724");
  player.waitFor("camera1/btn3");
  player.tap("camera1/btn3");
  player.use("ItemFuse20", "camera3/btn");
  player.back();
  player.tap("camera1/btn2");
}

// Takes up where reachChest() ends, with the chest's puzzle on the screen and its pieces not yet
// moved.
void fetchLastPill(Player& player) {
  dragSafeOpen(player);
  player.waitFor("camera2/screwdriver");
  player.tap("camera2/screwdriver");

  player.open(3);
  player.use("ItemScrewdriver20", "btn");
  player.tap("boxBtn");
  // These fixed counts hold only for knobs in their starting positions; openTypewriter() works its
  // counts out from the rotations instead.
  player.tap("puzzle/knob1", 3);
  player.tap("puzzle/knob2");
  player.tap("puzzle/knob3", 2);
  player.waitFor("pill");
  player.tap("pill");
}

}  // namespace play::room20
