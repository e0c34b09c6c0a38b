/*
 * Lets pieces be dragged pixel by pixel over a cell grid without overlapping walls or each other.
 * During a drag, slide moves the view while the board keeps the piece's old cell; drop then snaps
 * it to a cell, stores that and redraws the panel and the miniatures from the board. When the
 * heart reaches its pocket, the controls are unhooked and opened_ runs a second later.
 */
#include "tolvane/rooms/room20/sliding_safe.h"

#include <string_view>

#include "tolvane/fx_sounds.h"
#include "tolvane/views.h"

namespace tolvane::room20 {
namespace {

constexpr std::string_view WALLS =
    "#......#"
    "#......#"
    "#......#"
    "........"
    "#..##..#"
    "#..##..#";

constexpr Grid BOX{{}, 2, 2};
/// Each piece's box, row by row.
constexpr std::array<std::string_view, SafeBoard::PIECES> SHAPES{"###.", ".###", "####", "####",
                                                                 "####", "##.#", "#.##"};

bool covers(int piece, Cell offset) {
  // The box test comes first because callers pass offsets that may lie outside the 2 x 2 box,
  // where the index would be meaningless.
  return BOX.contains(offset) && SHAPES[piece][BOX.indexOf(offset)] == '#';
}

}  // namespace

bool SafeBoard::fits(int piece, Cell anchor) const {
  for (int part = 0; part < BOX.size(); ++part) {
    if (!covers(piece, BOX.cell(part))) continue;
    const Cell cell = anchor + BOX.cell(part);
    // Cells off the grid are refused before WALLS is indexed with them.
    if (!GRID.contains(cell) || WALLS[GRID.indexOf(cell)] == '#') return false;
    for (int other = 0; other < PIECES; ++other) {
      // Subtracting the other piece's anchor gives the cell's place in that piece's box. The piece
      // itself is skipped, or its old cells would block its own move.
      if (other != piece && covers(other, cell - itemPosition[other])) return false;
    }
  }
  return true;
}

bool SafeBoard::canMoveTo(int piece, Point corner) const {
  const Rect first = GRID.rectOf({});
  const double x = (corner.x - first.x) / first.width;
  const double y = (corner.y - first.y) / first.height;
  // Cells are 60 wide, so a corner at x 250 is (250 - 166) / 60 = 1.4 columns in, and columns 1
  // and 2 must both be free. On an exact cell floor and ceil agree.
  for (const double column : {std::floor(x), std::ceil(x)}) {
    for (const double row : {std::floor(y), std::ceil(y)}) {
      if (!fits(piece, {static_cast<int>(column), static_cast<int>(row)})) return false;
    }
  }
  return true;
}

Point SafeBoard::slide(int piece, Point corner, Point by) const {
  const auto along = [&](Point axis, double distance) {
    const Point step = distance < 0 ? axis * -1 : axis;
    // Single steps stop the piece right at an obstacle and keep a fast drag from jumping over one.
    // Each axis stops on its own, so a piece blocked sideways can still move up or down.
    for (int steps = 0; steps < std::abs(distance) && canMoveTo(piece, corner + step); ++steps) {
      corner = corner + step;
    }
  };
  along({1, 0}, by.x);
  along({0, 1}, by.y);
  return corner;
}

SafePuzzle::SafePuzzle(View& panel, Views miniatures, Action opened)
    : panel_(panel), miniatures_(std::move(miniatures)), opened_(std::move(opened)) {
  showBoard();
  for (int piece = 0; piece < SafeBoard::PIECES; ++piece) {
    View& view = item(piece);
    const auto follow = [this, &view, piece](const Drag& drag) {
      view.moveTo(board_.slide(piece, view.position(), drag.step()));
    };
    view.onDrag({.move = follow, .end = [this, piece] { drop(piece); }});
  }
  panel.child("resetBtn").onTap([this] {
    // A fresh board holds the starting layout, but the views stay where they are until showBoard
    // moves them.
    board_ = {};
    showBoard();
    panel_.child("resetBtn").play(2);
  });
}

void SafePuzzle::drop(int piece) {
  board_.itemPosition[piece] = SafeBoard::GRID.nearest(item(piece).position());
  showBoard();
  FXSounds::doPlay("MetalRotate");
  if (!board_.solved()) return;
  Views(panel_.numbered("item", 1, SafeBoard::PIECES)).unhook();
  panel_.child("resetBtn").unhook();
  panel_.after(1s, opened_);
}

void SafePuzzle::showBoard() const {
  for (int piece = 0; piece < SafeBoard::PIECES; ++piece) {
    const Point corner = SafeBoard::GRID.cornerOf(board_.itemPosition[piece]);
    item(piece).moveTo(corner);
    for (View* chest : miniatures_) chest->child("item", piece + 1).moveTo(corner);
  }
}

}  // namespace tolvane::room20
