/*
 * Plays room 19 as a chain of stages in which each one's finds unlock a later one. The phone's
 * star opens the cupboard, and the gifts and the chest give the control that drives the car home
 * with the sweets. The car's battery completes the remote that frees the CD, while the sweets,
 * shared out by lamps read at the stereo, free the globe. CD and globe then meet at the stereo,
 * where rising volume releases the front door's key. Progress lives in the room's views and the
 * items held, which the stages read afresh.
 */
#include "play/solutions/room19.h"

#include "play/search.h"
#include "play/solution.h"
#include "tolvane/puzzles/turning_tiles.h"
#include "tolvane/rooms/room19/stereo.h"

namespace play::room19 {

using tolvane::room19::Car;
using tolvane::room19::CELL_PITCH;
using tolvane::room19::Stereo;

namespace {

/// Turns the knob once round, from wherever it stands, and reads at which step each stocking's
/// lamp is lit.
std::array<int, 3> readShares(Player& player) {
  player.open(6);
  player.tap("stereoBtn");
  const View& knob = Player::view("controls/vrutka");
  // Turns the knob's rotation back into a step: step 1 stands at -34 degrees and each step adds
  // 17, so a rotation of 0 is step 3.
  Stereo stereo{.curVol = static_cast<int>(std::lround((knob.rotation() + 34) / 17)) + 1};
  std::array<int, 3> shares{};
  // The lamps are read before each tap, so the starting step counts too. A lamp that never lights
  // leaves a share of 0.
  for (int turn = 0; turn < Stereo::TOP_STEP; ++turn) {
    for (int mark = 1; mark <= 3; ++mark) {
      if (Player::view("controls/r", mark).visible()) shares[mark - 1] = stereo.curVol;
    }
    player.tap(knob);
    // The model turns along with the knob, so the step is known without reading the rotation
    // again.
    stereo.turnKnob();
  }
  return shares;
}

void breakGlobe(Player& player) {
  player.step(
      "break the snow globe", [&] { return shown(6, "globeKey") || player.gotten("ItemKey19"); },
      [&] {
        player.open(6);
        // The globe, the CD and the play button are each handled only if still to be done, so a
        // half-finished try can be taken up again.
        if (Player::holds("ItemSphere19")) player.use("ItemSphere19", "sphereBtn");
        player.tap("stereoBtn");
        if (shown(6, "controls/cdBtn")) player.use("ItemCD19", "controls/cdBtn");
        if (shown(6, "controls/playGreen")) player.tap("controls/playGreen");
        // Loud enough, the song shatters the glass.
        for (int turn = 0; turn < Stereo::TOP_STEP && !shown(6, "globeKey"); ++turn) {
          player.tap("controls/vrutka");
        }
      });
  player.tapIn(
      "take the key from the globe", [&] { return player.gotten("ItemKey19"); }, 6, "sphereBtn");
}

void solve(Player& player) {
  takeCdAndGlobe(player);
  breakGlobe(player);
  player.useIn(
      "unlock the front door", [] { return shown(9, "key"); }, 9, "ItemKey19", "keyBtn");
  player.tapIn(
      "turn the key", [] { return shown(0, "door_open"); }, 9, "key");
  player.leave("door_open");
}

const Solution solution(19, solve);

}  // namespace

void takeStar(Player& player) {
  player.step(
      "unlock the phone", [] { return shown(2, "iphoneOpen"); },
      [&] {
        player.open(2);
        player.tap("iPhoneBtn");
        const View& board = Player::view("puzzle/paint_zone/board");
        // A slice that is picked already is let go by a second tap.
        for (const auto& outline : board.children()) {
          if (!outline->name().starts_with("Part") && outline->visible())
            player.tapAt(outline->stageBounds().center());
        }
        for (int place = 0; place < 15; ++place) {
          const View& slice = board.child("Part", place + 1);
          // Places run down the columns, three to each: place 7 is column 2, row 1, with its
          // centre at 2.5 widths and 1.5 heights.
          const int column = place / 3;
          const Point home = board.localToStage(
              {(column + 0.5) * slice.width(), (place % 3 + 0.5) * slice.height()});
          // A slice already over its place is left alone, since a tap would pick it up.
          if (slice.stageBounds().contains(home)) continue;
          player.tap(slice);
          player.tapAt(home);
        }
      });
  player.take("ItemStar19", 2, "star");
}

void takeControl(Player& player) {
  player.take("ItemKnife19", 2, "knife");
  player.step(
      "cut the gifts open", [] { return !shown(3, "box1") && !shown(3, "box2"); },
      [&] {
        player.open(3);
        player.select("ItemKnife19");
        for (const char* box : {"box1", "box2"}) {
          if (shown(3, box)) player.tap(box);
        }
      });
  player.take("ItemGiftKey19", 3, "key");
  player.useIn(
      "unlock the toy chest", [] { return !shown(3, "lid"); }, 3, "ItemGiftKey19", "toysBtn");
  player.tapIn(
      "lift the chest's lid", [] { return shown(3, "toys"); }, 3, "openChest");
  player.take("ItemControl19", 3, "control");
}

void driveUntil(Player& player, const std::function<bool(const Car&)>& goal) {
  // Selecting the control steps back only one level, and a close-up left open would cover it.
  player.toScene();
  player.select("ItemControl19");
  const View& panel = Player::view("carControls");
  const View& seen = panel.child("car");
  // The search starts from what the screen shows: the position cut down to a cell, the heading in
  // quarter turns, and the car loaded when the sweets are gone from the scene.
  const Car start{
      {static_cast<int>(seen.x()) / CELL_PITCH, static_cast<int>(seen.y()) / CELL_PITCH},
      static_cast<Car::Heading>(tolvane::quarterTurnsOf(seen.rotation())),
      !Player::in(0, "candy").visible()};
  const auto road = tolvane::room19::readRoad(panel.child("carCollision"));
  // Both turns are offered from every state, a drive only where the road lets it. Each move is one
  // button tap, so the shortest path has the fewest taps.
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
  player.step(
      "drive the car home with the sweets", [] { return shown(0, "closeup_btn_4"); },
      [&] { driveUntil(player, &Car::delivered); });
  player.tapIn(
      "take the sweets", [&] { return player.gotten("ItemCandy19"); }, 4, "candyBtn");
  player.step(
      "take the car's battery", [&] { return player.gotten("ItemBattery19"); },
      [&] {
        player.open(4);
        // Three taps at most in one go, with a look before each, so that none follows once the
        // battery is taken.
        for (int taps = 0; taps < 3 && !player.gotten("ItemBattery19"); ++taps)
          player.tap("carBtn");
      });
}

void takeCd(Player& player) {
  player.useIn(
      "fit the star into the cupboard", [] { return !shown(7, "blackStar"); }, 7, "ItemStar19",
      "blackStar");
  player.take("ItemRemoteOff19", 7, "openStar");
  player.combineInto("ItemRemote19", "ItemRemoteOff19", "ItemBattery19");
  player.useIn(
      "open the air conditioner's flap", [] { return !shown(8, "btn"); }, 8, "ItemRemote19", "btn");
  player.take("ItemCD19", 8, "cd");
}

void fillStockings(Player& player, const std::array<int, 3>& shares) {
  player.open(5);
  player.select("ItemCandy19");
  // A stocking gets as many taps as the knob's step at which its lamp was lit: a lamp read at step
  // 5 means five taps.
  for (int stocking = 1; stocking <= 3; ++stocking) {
    player.tap("b" + std::to_string(stocking), shares[stocking - 1]);
  }
}

void takeCdAndGlobe(Player& player) {
  takeStar(player);
  takeControl(player);
  fetchCandy(player);
  takeCd(player);
  // The shares are read at the stereo first, as an argument; fillStockings() then opens its own
  // close-up.
  player.step(
      "share the sweets among the stockings",
      [&] { return shown(5, "sphereOpen") || player.gotten("ItemSphere19"); },
      [&] { fillStockings(player, readShares(player)); });
  player.take("ItemSphere19", 5, "sphereOpen");
}

}  // namespace play::room19
