// Room 8, the army truck.
#include <algorithm>

#include "play/search.h"
#include "play/solution.h"
#include "tolvane/rooms/room8/color_strip.h"
#include "tolvane/rooms/room8/valve_rings.h"

namespace play {
namespace {

using tolvane::room8::ColorStrip;
using tolvane::room8::ValveRings;

/// Swaps the case's colours into the order of the code, from however they lie.
void orderColors(Player& player) {
  // Looks the tile up on each call, so its place and frame are read as they are after the latest
  // swap.
  const auto tile = [](std::string_view color) -> View& {
    return Player::in(1, "puzzle/colors/" + std::string(color));
  };
  // A tile left picked would pair with the first tap of the swaps below and put the wrong two in
  // each other's places.
  for (const std::string_view color : ColorStrip::CODE) {
    if (tile(color).frame() == 2) player.tap(tile(color));  // Picked: it lets go.
  }
  // Settles one place at a time from the left, with at most one swap each. For a code of A B C
  // lying as C A B, place 0 swaps C with A to give A C B, and place 1 swaps C with B. Places
  // already settled are not touched again.
  for (int place = 0; place < std::ssize(ColorStrip::CODE); ++place) {
    // Starts as a copy of the code merely to have all the names; sorting them by x then gives the
    // order in which the tiles lie now.
    ColorStrip::Row row = ColorStrip::CODE;
    std::ranges::sort(row, {}, [&](std::string_view color) { return tile(color).x(); });
    if (row.at(place) == ColorStrip::CODE.at(place)) continue;
    player.tap(tile(row.at(place)));
    player.tap(tile(ColorStrip::CODE.at(place)));
  }
}

/// Resets the rings, and turns them from there until they agree.
void agreeRings(Player& player) {
  // Valve 5 is the reset, so the search below tries valves 1 to 4.
  constexpr int RESET = 5;
  player.tap(Player::view("puzzle/valve", RESET));
  // Read after the reset, because `start` serves both as the search's first state and as the
  // reference that turn is given for each move.
  const ValveRings start = ValveRings::shownBy(Player::view("puzzle/pieces"));
  const auto valves = shortestSolution<int>(
      start,
      [&start](const ValveRings& rings, const auto& visit) {
        for (int valve = 1; valve < RESET; ++valve) {
          // Each valve is tried on a copy, so the four moves all begin from the same rings.
          ValveRings next = rings;
          next.turn(static_cast<ValveRings::Valve>(valve), start);
          visit(valve, next);
        }
      },
      [](const ValveRings& rings) { return rings.solved(); });
  for (const int valve : valves) player.tap(Player::view("puzzle/valve", valve));
  // The lock steps back out of the valves by itself.
  player.waitUntil([] { return !shown(4, "puzzle"); });
}

void intoTheCab(Player& player) {
  player.step(
      "open the tool case", [] { return shown(1, "caseOpen"); },
      [&] {
        player.open(1);
        player.tap("caseBtn");
        orderColors(player);
      });
  player.take("ItemScrewdriver8", 1, "tool");

  // The hotspot for the pane shows once the screws are out, which makes it the sign that all four
  // are done.
  player.step(
      "unscrew the window", [] { return shown(3, "inTruckBtn"); },
      [&] { player.useOnEach("ItemScrewdriver8", 3, "screw", 4); });
  player.tapIn(
      "take the pane out", [] { return shown(3, "openWindow"); }, 3, "inTruckBtn");

  // The box is opened after this, once the green light shows.
  player.step(
      "agree the rings", [] { return shown(4, "greenLight"); },
      [&] {
        player.open(4);
        player.tap("puzzleBtn");
        agreeRings(player);
      });
  player.tapIn(
      "open the box", [] { return shown(4, "boxOpen"); }, 4, "boxBtn");
  player.take("ItemKey8", 4, "key");
  player.take("ItemGrenade8", 4, "grenade");
}

void solve(Player& player) {
  intoTheCab(player);

  player.take("ItemTape8", 2, "tape");
  // The locker's key comes from the box in the cab, so intoTheCab has to run first.
  player.useIn(
      "unlock the locker", [] { return shown(2, "boxOpen"); }, 2, "ItemKey8", "openBtn");
  player.take("ItemCrowbar8", 2, "crowbar");
  player.take("ItemRope8", 2, "rope");

  // All four items go to the same hotspot, so the order of the table is the order of the layers,
  // and each is checked by its own picture.
  for (const auto& layer : {std::pair{"ItemCrowbar8", "brokenCeil"},
                            {"ItemGrenade8", "grenadePlaced"},
                            {"ItemTape8", "tapePlaced"},
                            {"ItemRope8", "ropePlaced"}}) {
    const char* item = layer.first;
    const char* picture = layer.second;
    player.useIn(
        std::string("lay ") + item + " on the roof", [picture] { return shown(5, picture); }, 5,
        item, "plankBtn");
  }
  player.step(
      "light the fuse", [] { return shown(0, "finalStage"); },
      [&] {
        // The rope to light is tapped in the scene itself, not in close-up 5 where it was laid.
        player.toScene();
        player.tap("ropePlaced");
      });
  // The way out is the view that lighting the fuse brought up, named here in place of the default.
  player.leave("finalStage");
}

const Solution solution(8, solve);

}  // namespace
}  // namespace play
