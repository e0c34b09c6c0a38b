/*
 * Scatters the pieces over a tray and fixes each one dropped near its home. When no loose piece is
 * left, "btn" appears and takes the pieces found elsewhere; once all 24 show, the picture turns
 * over.
 */
#include "tolvane/rooms/room10/jigsaw.h"

#include <algorithm>

#include "tolvane/puzzles/dragging.h"

namespace tolvane::room10 {
namespace {

constexpr Rect TRAY{0, 0, 644, 484};
constexpr Rect HEAP{50, 30, 250, 280};
constexpr double SNAP_DISTANCE = 40;

/// Frames of the scene's picture of the jigsaw, which starts as a heap.
constexpr int WITH_GAPS = 2;
constexpr int TURNED_OVER = 3;

}  // namespace

CloseupRoom10_1::CloseupRoom10_1() {
  for (int number = 1; number <= PIECES; ++number) {
    View& piece = child("puzzle/s", number);
    if (std::ranges::count(MISSING, number, &Missing::number) == 0) scatter(piece);
  }
  onTap("btn", [this] { layInFoundPiece(); });
}

void CloseupRoom10_1::scatter(View& piece) {
  // Home is where the artwork has the piece, so it is read before the piece is moved.
  const Point home = piece.position();
  piece.setX(HEAP.x + HEAP.width * Engine::random().uniform());
  piece.setY(HEAP.y + HEAP.height * Engine::random().uniform());
  ++loosePieces_;
  makeDraggable(piece,
                {.limits = Rect{0, 0, TRAY.width - piece.width(), TRAY.height - piece.height()},
                 .grabbed = [&piece] { piece.raise(); },
                 .dropped = [this, &piece, home] { drop(piece, home); }});
}

void CloseupRoom10_1::drop(View& piece, Point home) {
  // A piece 39 away snaps home; at 40 it stays loose.
  if (distance(piece.position(), home) >= SNAP_DISTANCE) return;
  // A placed piece can't be dragged again, so it is counted off just once.
  piece.unhook();
  piece.moveTo(home);
  piece.lower();
  piece.child("shadow").hide();
  FXSounds::doPlay("Click");

  if (--loosePieces_ > 0) return;
  here("btn").show();
  room().child("jigsaw").setFrame(WITH_GAPS);
}

void CloseupRoom10_1::layInFoundPiece() {
  for (const auto& [number, item] : MISSING) {
    // Items not held are skipped, so one tap lays in as many as the player has.
    if (!useUp(item)) continue;
    child("puzzle/s", number).show();
    FXSounds::doPlay("Insert");
  }
  if (!Views(numbered("puzzle/s", 1, PIECES)).allVisible()) return;
  // Hidden at once, so that further taps do not schedule turnOver again.
  here("btn").hide();
  after(1s, [this] { turnOver(); });
}

void CloseupRoom10_1::turnOver() {
  here("puzzle").hide();
  here("back").show();
  room().child("jigsaw").setFrame(TURNED_OVER);
  FXSounds::doPlay("Paper");
}

}  // namespace tolvane::room10
