/*
 * Works the lock of two colour rings and opens the box behind it. The tints of the pieces give the
 * starting rings; from then on ValveRings holds the state, and each turn paints it back onto the
 * pieces before the small picture is redrawn from them. When the rings match, the valves stop and
 * unlock lights greenLight, without which openBox does nothing.
 */
#include "tolvane/rooms/room8/valve_rings.h"

#include <algorithm>
#include <cmath>

namespace tolvane::room8 {
namespace {

constexpr int VALVES = 5;
constexpr Color UNLOCKED = Color::rgb(0x678244);
constexpr Rect PIECES_AREA{-240, -240, 480, 480};
constexpr Rect MINIATURE_AREA{-85, -90, 170, 170};

std::uint32_t rgbOf(Color color) {
  const auto byte = [](float level) {
    // Rounded because a level of 103/255 times 255 may land just under 103, which truncation would
    // make 102.
    return static_cast<std::uint32_t>(std::lround(level * 255));
  };
  return byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

}  // namespace

ValveRings ValveRings::shownBy(const View& pieces) {
  ValveRings rings;
  for (int column = 0; column < COLUMNS; ++column) {
    rings.inner.at(column) = rgbOf(pieces.child("inner", column + 1).tint());
    rings.outer.at(column) = rgbOf(pieces.child("outer", column + 1).tint());
  }
  return rings;
}

void ValveRings::turn(Valve valve, const ValveRings& start) {
  // Columns count from 0 but pieces from 1, so starting at 0 trades columns 0, 2 and 4, which are
  // pieces 1, 3 and 5: the odd ones.
  const auto tradeFrom = [this](int first) {
    for (int column = first; column < COLUMNS; column += 2) {
      std::swap(inner.at(column), outer.at(column));
    }
  };
  switch (valve) {
    // A B C D E F becomes B C D E F A, each colour going back one column; Clockwise makes it F A B
    // C D E.
    case Valve::Anticlockwise: std::rotate(inner.begin(), inner.begin() + 1, inner.end()); break;
    case Valve::Clockwise: std::rotate(inner.begin(), inner.end() - 1, inner.end()); break;
    case Valve::TradeOdd: tradeFrom(0); break;
    case Valve::TradeEven: tradeFrom(1); break;
    case Valve::Reset: *this = start; break;
  }
}

// start_ is read before any valve can change a tint, and Reset relies on its staying unchanged.
// The members are initialised in the order of their declaration, so pieces_ has to stay ahead of
// start_, and start_ ahead of rings_.
CloseupRoom8_4::CloseupRoom8_4()
    : pieces_(child("puzzle/pieces")),
      valves_(child("puzzle").numbered("valve", 1, VALVES)),
      start_(ValveRings::shownBy(pieces_)),
      rings_(start_) {
  zoomIn("puzzleBtn", "puzzle");
  for (int valve = 1; valve <= VALVES; ++valve) {
    valves_[valve - 1].onTap([this, valve] { turn(valve); });
  }
  onTap("boxBtn", [this] { openBox(); });
  pickUp("key", "ItemKey8");
  pickUp("grenade", "ItemGrenade8");
  drawMiniature();
}

void CloseupRoom8_4::turn(int valve) {
  View& wheel = valves_[valve - 1];
  // Ends a turn still under way, so that the next starts from a full step: 45 goes to 90, rather
  // than 20 to 65.
  wheel.finishTweens();
  wheel.tween({.rotation = wheel.rotation() + 45}, 0.5s);

  rings_.turn(static_cast<ValveRings::Valve>(valve), start_);
  for (int column = 0; column < ValveRings::COLUMNS; ++column) {
    pieces_.child("inner", column + 1).setTint(Color::rgb(rings_.inner.at(column)));
    pieces_.child("outer", column + 1).setTint(Color::rgb(rings_.outer.at(column)));
  }
  FXSounds::doPlay("DoorCreak");
  drawMiniature();

  if (!rings_.solved()) return;
  valves_.unhook();
  after(0.5s, [this] { unlock(); });
}

void CloseupRoom8_4::drawMiniature() {
  View& holder = child("puzzleHolder/cont");
  holder.removeChildren();
  holder.make<Image>(Picture::of(pieces_, PIECES_AREA, 1), MINIATURE_AREA);
}

void CloseupRoom8_4::unlock() {
  pieces_.child("center").setTint(UNLOCKED);
  here("greenLight", "puzzle/pieces/greenCenter").show();
  drawMiniature();
  FXSounds::doPlay("Buttons");
  room().goBackAfter(0.5s, *this);
}

void CloseupRoom8_4::openBox() {
  if (!shown("greenLight")) return;
  here("boxOpen", "key", "grenade").show();
  here("boxBtn").hide();
  FXSounds::doPlay("DoorCreak");
}

}  // namespace tolvane::room8
