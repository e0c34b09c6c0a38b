/*
 * Shows one row of pieces on the board and its miniatures and lets taps move them. A tap asks the
 * row's rules for a move; a refused one ends without a sound, and an accepted one is drawn before
 * the goal is tested.
 */
#include "tolvane/rooms/room18/hop_puzzle.h"

#include <utility>

#include "tolvane/fx_sounds.h"

namespace tolvane::room18 {

bool HopRow::move(int slot) {
  if (slots.at(slot) == EMPTY) return false;
  // Pieces never go back. A rightward piece in slot 1 tries slot 2, then slot 3, and as one slot
  // is empty, at most one of them fits.
  const int ahead = slots[slot] == RIGHTWARD ? 1 : -1;
  for (const int to : {slot + ahead, slot + 2 * ahead}) {
    if (to < 0 || to >= SIZE || slots[to] != EMPTY) continue;
    std::swap(slots[slot], slots[to]);
    return true;
  }
  return false;
}

bool HopRow::solved() const {
  return slots == Slots{LEFTWARD, LEFTWARD, LEFTWARD, EMPTY, RIGHTWARD, RIGHTWARD, RIGHTWARD};
}

HopPuzzle::HopPuzzle(View& board, const Views& miniatures, Action solved)
    : rows_(Views({&board}) + miniatures),
      buttons_(Views(board.numbered("b", 1, HopRow::SIZE)) + Views::of(board, "resetBtn")),
      solved_(std::move(solved)) {
  for (int slot = 0; slot < HopRow::SIZE; ++slot) {
    buttons_[slot].onTap([this, slot] { onPuzzleBtnClick(slot); });
  }
  board.child("resetBtn").onTap([this] { onResetClick(); });
  onResetClick();
}

void HopPuzzle::onPuzzleBtnClick(int slot) {
  if (!row_.move(slot)) return;
  FXSounds::doPlay("Click");
  draw();
  if (!row_.solved()) return;
  // The reset button is among these, so a solved row cannot be reset.
  buttons_.unhook();
  solved_();
}

void HopPuzzle::onResetClick() {
  row_ = {};
  draw();
  FXSounds::doPlay("Click");
}

void HopPuzzle::draw() const {
  for (const View* row : rows_) {
    for (int slot = 0; slot < HopRow::SIZE; ++slot) {
      row->child("b", slot + 1).setFrame(row_.slots[slot]);
    }
  }
}

}  // namespace tolvane::room18
