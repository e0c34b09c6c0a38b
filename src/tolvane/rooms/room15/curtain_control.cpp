/*
 * Cuts a picture into quarters that the player puts in order by swapping the two pieces of a row
 * or a column. picture_ holds the order, and showPieces moves the pieces to match it after each
 * change. Solving it replaces the screen with a card reader, which takes the card on one tap and
 * opens the curtains on the next.
 */
#include "tolvane/rooms/room15/curtain_control.h"

#include "tolvane/puzzles/grid.h"

namespace tolvane::room15 {
namespace {

/// Between the pieces, so that they read as four.
constexpr double GAP = 2;

Grid quartersOf(const Rect& area) { return {area, 2, 2}; }

}  // namespace

CloseupRoom15_2::CloseupRoom15_2() {
  View& screen = innerView("screen");
  onTap("puzzleBtn", [&screen] { screen.show(); });
  for (int line = 0; line < 2; ++line) {
    // From 0, 2, 3, 1, a swap of column 1 gives 0, 1, 3, 2, and a swap of row 1 then gives the
    // solved order 0, 1, 2, 3.
    screen.child("r", line).onTap([this, line] {
      picture_.swapRow(line);
      swapped();
    });
    screen.child("c", line).onTap([this, line] {
      picture_.swapColumn(line);
      swapped();
    });
  }
  onTap("screen/reset", [this] {
    picture_ = {};
    showPieces();
  });
  onTap("cardBtn", [this] { tapReader(); });
  cutPicture();
  showPieces();
}

void CloseupRoom15_2::cutPicture() {
  View& whole = child("screen/puzzleImg");
  const Grid grid = quartersOf(whole.localBounds());
  const auto slices = slice(whole, grid);
  for (int quarter = 0; quarter < grid.size(); ++quarter) {
    const Cell home = grid.cell(quarter);
    // All pieces get the rectangle of the first cell as their own, so that moveTo with a cell's
    // corner is enough to place any of them.
    View& piece = child("screen").make<Image>(slices[quarter], grid.rectOf({}).grown(-GAP / 2));
    // The names count down the columns while quarters count along the rows: quarter 1, at the top
    // right, is Part3, and quarter 2 is Part2.
    piece.setName("Part" + std::to_string(1 + 2 * home.column + home.row));
    pieces_.at(quarter) = &piece;
  }
  whole.hide();
}

void CloseupRoom15_2::showPieces() const {
  // The whole picture is hidden but still gives the area in which the pieces are laid out.
  const Grid grid = quartersOf(child("screen/puzzleImg").bounds());
  for (int place = 0; place < grid.size(); ++place) {
    pieces_.at(picture_.quarters.at(place))->moveTo(grid.cornerOf(grid.cell(place)));
  }
}

void CloseupRoom15_2::swapped() {
  FXSounds::doPlay("Buttons");
  showPieces();
  if (!picture_.solved()) return;

  here("screen/r0", "screen/r1", "screen/c0", "screen/c1", "screen/reset").unhook();
  after(0.5s, [this] {
    (here("screen", "puzzleBtn") + inScene("panelOff")).hide();
    (here("cardBtn") + mirrored("btnActive")).show();
    FXSounds::doPlay("Victory");
  });
}

void CloseupRoom15_2::tapReader() const {
  // The visible card is the only record of the reader's progress, and it is checked first because
  // the second tap has no card left to use.
  if (shown("cardPlaced")) {
    FXSounds::doPlay("Blinds");
    child("cardBtn").unhook();
    (mirrored("buttonPressed") + inScene("curtainOff", "closeup_btn_8")).show();
    // Room15's blowFuses shows these dark curtains only if curtainOff is not visible, so both
    // orders of opening and blackout end with them hidden.
    inScene("curtainsNoLight").hide();
  } else if (useUp("ItemCard15")) {
    FXSounds::doPlay("Click");
    mirrored("btnActive").hide();
    (here("cardPlaced") + inScene("panelGreen")).show();
  }
}

}  // namespace tolvane::room15
