/*
 * Plays a fifteen-tile sliding puzzle. A tap asks the board to slide that tile; if it moves, the
 * views are laid out again from the board, which is then compared with the goal. The goal is read
 * from where the views lie at construction, so this must come before they are first moved to the
 * starting layout.
 */
#include "tolvane/rooms/room16/slide_puzzle.h"

#include <algorithm>
#include <cstdlib>

#include "tolvane/fx_sounds.h"

namespace tolvane::room16 {
namespace {

constexpr Grid GRID = SlideBoard::GRID;
constexpr SlideBoard START{{1, 4, SlideBoard::GAP, 13,  //
                            5, 8, 2, 9,                 //
                            12, 14, 11, 7,              //
                            10, 15, 3, 6}};

constexpr Rect THUMBNAIL{11, 11, 95, 95};
/// More pixels than the thumbnail shows, so that it comes out smooth.
constexpr double THUMBNAIL_RESOLUTION = 0.5;

}  // namespace

Cell SlideBoard::cellOf(int tile) const {
  return GRID.cell(static_cast<int>(std::ranges::find(cells, tile) - cells.begin()));
}

bool SlideBoard::slide(int tile) {
  const Cell from = cellOf(tile);
  const Cell gap = cellOf(GAP);
  // Only one step along a row or column passes. In START the gap is at column 2, row 0, so tiles
  // 4, 13 and 2 can move; a diagonal neighbour sums to 2 and is refused.
  if (std::abs(from.column - gap.column) + std::abs(from.row - gap.row) != 1) return false;
  std::swap(cells.at(GRID.indexOf(from)), cells.at(GRID.indexOf(gap)));
  return true;
}

SlidePuzzle::SlidePuzzle(const View& panel, const Views& frames, Action solved)
    : panel_(panel),
      tiles_(panel.child("buttons").numbered("b", 1, SlideBoard::TILES)),
      board_(START),
      solved_(std::move(solved)) {
  for (int tile = 1; tile <= SlideBoard::TILES; ++tile) {
    View& view = tiles_[tile - 1];
    // The cell that no tile claims keeps its initial 0, which equals GAP.
    goal_.cells.at(GRID.indexOf(GRID.nearest(view.position()))) = tile;
    view.onTap([this, tile] { slide(tile); });
  }
  for (View* frame : frames) thumbnails_.push_back(&frame->make<Image>(PicturePtr{}, THUMBNAIL));
  showBoard();
}

void SlidePuzzle::slide(int tile) {
  if (!board_.slide(tile)) return;
  showBoard();
  FXSounds::doPlay("Click");
  if (board_ != goal_) return;
  tiles_.unhook();
  solved_();
}

void SlidePuzzle::showBoard() {
  for (int tile = 1; tile <= SlideBoard::TILES; ++tile) {
    tiles_[tile - 1].moveTo(GRID.cornerOf(board_.cellOf(tile)));
  }
  // Rendered after the tiles have moved, or the thumbnails would lag one move behind.
  const PicturePtr picture =
      Picture::of(panel_, panel_.child("back").bounds(), THUMBNAIL_RESOLUTION);
  for (Image* thumbnail : thumbnails_) thumbnail->setPicture(picture);
}

}  // namespace tolvane::room16
