/*
 * Carries tiles by drag between two trays, with the recorded places deciding where they rest.
 * While a tile is held, only its view on the board moves; on release the rules take or refuse the
 * cell, and all boards are redrawn from the record. A tile that is refused, or let go outside both
 * trays, thus returns to its last place.
 */
#include "tolvane/rooms/room18/tile_transfer.h"

#include <utility>

#include "tolvane/fx_sounds.h"

namespace tolvane::room18 {
namespace {

constexpr std::array<Cell, TileTrays::TILES> START_POS{
    {{0, 2}, {1, 0}, {0, 1}, {2, 1}, {1, 2}, {1, 1}, {2, 0}, {2, 2}, {0, 0}}};

/// Wider than the trays' rims, so that a drop on a rim cannot land on a taken cell.
constexpr double CLEARANCE = 20;

/// A tile's pictures: lying in its cell, and lifted in the hand.
constexpr int RESTING = 1;
constexpr int LIFTED = 2;

}  // namespace

TileTrays TileTrays::start() {
  TileTrays trays;
  for (int tile = 0; tile < TILES; ++tile) trays.places[tile] = LEFT.rectOf(START_POS[tile]);
  return trays;
}

void TileTrays::drop(int tile, const Grid& tray, Point centre) {
  for (int other = 0; other < TILES; ++other) {
    // The places cover both trays, so one test serves either. The tile's own place is left out, or
    // it would block a drop just across its border into the next cell.
    if (other != tile && places[other].grown(CLEARANCE).contains(centre)) return;
  }
  places.at(tile) = tray.rectOf(tray.cellAt(centre));
}

bool TileTrays::solved() const {
  for (int tile = 0; tile < TILES; ++tile) {
    // Exact comparison works because the places are set from rectOf() on these same grids.
    if (places[tile] != RIGHT.rectOf(RIGHT.cell(tile))) return false;
  }
  return true;
}

TileTransfer::TileTransfer(View& board, const Views& miniatures, Action solved)
    : board_(board),
      tiles_(board.numbered("b", 1, TileTrays::TILES)),
      boards_(Views({&board}) + miniatures),
      solved_(std::move(solved)) {
  for (int tile = 0; tile < TileTrays::TILES; ++tile) {
    tiles_[tile].onDrag(
        {.begin = [this, tile] { onPieceDown(tile); },
         .move = [this, tile](const Drag& drag) { onPieceMove(tile, drag.position); },
         .end = [this, tile] { onPieceUp(tile); }});
  }
  draw();
}

void TileTransfer::onPieceDown(int tile) const {
  FXSounds::doPlay("Buttons");
  tiles_[tile].raise();
  tiles_[tile].setFrame(LIFTED);
}

void TileTransfer::onPieceMove(int tile, Point pointer) const {
  // Puts the middle of the tile under the pointer, wherever the tile was gripped.
  tiles_[tile].moveTo(board_.stageToLocal(pointer) - tiles_[tile].localBounds().center());
}

void TileTransfer::onPieceUp(int tile) {
  FXSounds::doPlay("Buttons");
  tiles_[tile].setFrame(RESTING);
  // Must be read before draw() moves the tile to its recorded place.
  const Point centre = tiles_[tile].bounds().center();
  if (board_.child("leftBack").bounds().contains(centre)) {
    trays_.drop(tile, TileTrays::LEFT, centre);
  } else if (board_.child("rightBack").bounds().contains(centre)) {
    trays_.drop(tile, TileTrays::RIGHT, centre);
  }
  draw();
  if (!trays_.solved()) return;
  tiles_.unhook();
  solved_();
}

void TileTransfer::draw() const {
  for (const View* board : boards_) {
    for (int tile = 0; tile < TileTrays::TILES; ++tile) {
      board->child("b", tile + 1).moveTo(trays_.places[tile].origin());
    }
  }
}

}  // namespace tolvane::room18
