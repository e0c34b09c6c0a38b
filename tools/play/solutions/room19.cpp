#include "play/solutions/room19.h"

#include "play/search.h"
#include "play/solution.h"
#include "tolvane/puzzles/turning_tiles.h"

namespace play::room19 {

using tolvane::room19::Car;
using tolvane::room19::CELL_PITCH;

namespace {

/// Turns the knob from 3 once round, and reads at which step each stocking's lamp is lit.
std::array<int, 3> readShares(Player& player) {
  player.open(6);
  player.tap("stereoBtn");
  std::array<int, 3> shares{};
  for (const int step : {3, 4, 5, 6, 7, 8, 9, 10, 11, 1, 2}) {
    for (int mark = 1; mark <= 3; ++mark) {
      if (Player::view("controls/r", mark).visible()) shares[mark - 1] = step;
    }
    player.tap("controls/vrutka");
  }
  return shares;
}

void solve(Player& player) {
  takeCdAndGlobe(player);

  player.open(6);
  player.use("ItemSphere19", "sphereBtn");
  player.tap("stereoBtn");
  player.use("ItemCD19", "controls/cdBtn");
  player.tap("controls/playGreen");
  player.tap("controls/vrutka", 8);
  player.back();
  player.tap("sphereBtn");

  player.open(9);
  player.use("ItemKey19", "keyBtn");
  player.tap("key");
  player.tap("door_open");
}

const Solution solution(19, solve, Solution::FromTheStart);

}  // namespace

void takeStar(Player& player) {
  player.open(2);
  player.tap("iPhoneBtn");
  const View& board = Player::view("puzzle/paint_zone/board");
  for (int place = 0; place < 15; ++place) {
    const View& slice = board.child("Part", place + 1);
    const int column = place / 3;
    const Point home =
        board.localToStage({(column + 0.5) * slice.width(), (place % 3 + 0.5) * slice.height()});
    if (slice.stageBounds().contains(home)) continue;
    player.tap(slice);
    player.tapAt(home);
  }
  player.tap("star");
}

void takeControl(Player& player) {
  player.open(2);
  player.tap("knife");
  player.open(3);
  player.use("ItemKnife19", "box1");
  player.tap("box2");
  player.tap("key");
  player.use("ItemGiftKey19", "toysBtn");
  player.tap("openChest");
  player.tap("control");
}

void driveUntil(Player& player, const std::function<bool(const Car&)>& goal) {
  player.select("ItemControl19");
  const View& panel = Player::view("carControls");
  const View& seen = panel.child("car");
  const Car start{
      {static_cast<int>(seen.x()) / CELL_PITCH, static_cast<int>(seen.y()) / CELL_PITCH},
      static_cast<Car::Heading>(tolvane::quarterTurnsOf(seen.rotation()))};
  const auto road = tolvane::room19::readRoad(panel.child("carCollision"));
  const auto expand = [&](const Car& car, auto visit) {
    for (const int way : {1, -1}) {
      if (Car next = car; next.drive(road, way)) visit(way > 0 ? "forward" : "backward", next);
      Car turned = car;
      turned.turn(way);
      visit(way > 0 ? "right" : "left", turned);
    }
  };
  for (const char* button : shortestSolution<const char*>(start, expand, goal)) {
    player.tap(panel.child(button));
  }
}

void fetchCandy(Player& player) {
  driveUntil(player, &Car::delivered);
  player.open(4);
  player.tap("candyBtn");
  player.tap("carBtn", 3);
}

void takeCd(Player& player) {
  player.open(7);
  player.use("ItemStar19", "blackStar");
  player.waitFor("openStar");
  player.tap("openStar");
  player.combine("ItemRemoteOff19", "ItemBattery19");
  player.open(8);
  player.use("ItemRemote19", "btn");
  player.tap("cd");
}

void fillStockings(Player& player, const std::array<int, 3>& shares) {
  player.open(5);
  player.select("ItemCandy19");
  for (int stocking = 1; stocking <= 3; ++stocking) {
    player.tap("b" + std::to_string(stocking), shares[stocking - 1]);
  }
}

void takeCdAndGlobe(Player& player) {
  takeStar(player);
  takeControl(player);
  fetchCandy(player);
  takeCd(player);
  fillStockings(player, readShares(player));
  player.tap("sphereOpen");
}

}  // namespace play::room19
