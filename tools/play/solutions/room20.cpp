// Room 20: the maze and the chest are worked out by search, and the narrator is answered with yes.
#include "play/solutions/room20.h"

#include "play/search.h"
#include "play/solution.h"
#include "tolvane/game.h"
#include "tolvane/rooms/room20/ball_maze.h"
#include "tolvane/rooms/room20/sliding_safe.h"
#include "tolvane/ui/intro_screen.h"

namespace play::room20 {
namespace {

using tolvane::Cell;
using tolvane::DIRECTIONS;
using tolvane::room20::BallMaze;
using tolvane::room20::SafeBoard;

/// Every place to which one drag can take the piece, with the way there.
std::map<Cell, std::vector<Point>> waysOf(const SafeBoard& board, int piece) {
  std::map<Cell, std::vector<Point>> ways{{board.itemPosition[piece], {}}};
  for (std::deque open{board.itemPosition[piece]}; !open.empty(); open.pop_front()) {
    for (const Cell direction : DIRECTIONS) {
      const Cell from = open.front();
      const Cell to = from + direction;
      if (ways.contains(to) || !board.fits(piece, to)) continue;
      ways[to] = ways[from];
      ways[to].push_back(SafeBoard::GRID.cornerOf(to) - SafeBoard::GRID.cornerOf(from));
      open.push_back(to);
    }
  }
  return ways;
}

void solve(Player& player) {
  emptySuitcase(player);
  player.open(2);
  player.tap("pill1");
  player.tap("pill2");

  fitMeter(player);
  turnValve(player, 1700);
  player.release();
  player.waitFor("pill");
  player.tap("pill");

  player.open(8);
  for (const std::string& button : mazeSolution()) {
    player.tap(button);
    player.waitUntil([] { return !Player::view("ball").tweening(); });
  }
  player.waitUntil([] { return !Player::view("hitMC").visible(); });

  reachChest(player);
  fetchLastPill(player);
  player.open(4);
  for (int pill = 201; pill <= 205; ++pill) player.use("ItemPill" + std::to_string(pill), "btn");
  player.tap("btn1", 9);
  player.tap("btn2", 4);
  player.tap("key");
  player.waitFor("doorOpen");
  player.tap("doorOpen");

  const View& narrator = tolvane::Game::_instance->intro();
  player.waitUntil([&] { return narrator.visible() && narrator.frame() == narrator.frameCount(); });
  player.tap(narrator.child("yesBtn"));
}

const Solution solution(20, solve, Solution::FromTheStart);

}  // namespace

std::vector<std::string> mazeSolution() {
  using Place = std::pair<double, double>;
  const BallMaze maze = BallMaze::drawnIn(Player::view("hitMC"));
  const Point start = Player::view("ball").position();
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

const std::vector<Slide>& safeSolution() {
  const auto expand = [](const SafeBoard& board, auto visit) {
    for (int piece = 0; piece < SafeBoard::PIECES; ++piece) {
      for (const auto& [cell, legs] : waysOf(board, piece)) {
        SafeBoard next = board;
        next.itemPosition[piece] = cell;
        visit({piece + 1, legs}, next);
      }
    }
  };
  static const auto slides =
      shortestSolution<Slide>(SafeBoard{}, expand, std::mem_fn(&SafeBoard::solved));
  return slides;
}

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
  const auto rim = [&](double turn) {
    return valve.localToStage({}) + Point::polar(115, start + turn);
  };
  player.pressAt(rim(0));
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

void fetchLastPill(Player& player) {
  for (const auto& [item, legs] : safeSolution()) {
    player.drag(Player::view("camera2/puzzle/item", item), legs);
  }
  player.waitFor("camera2/screwdriver");
  player.tap("camera2/screwdriver");

  player.open(3);
  player.use("ItemScrewdriver20", "btn");
  player.tap("boxBtn");
  player.tap("puzzle/knob1", 3);
  player.tap("puzzle/knob2");
  player.tap("puzzle/knob3", 2);
  player.waitFor("pill");
  player.tap("pill");
}

}  // namespace play::room20
