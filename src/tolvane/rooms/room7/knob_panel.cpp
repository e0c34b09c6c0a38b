/*
 * Takes the card, then opens the knob puzzle, and redraws the knobs and lamps from the rules after
 * each press until no knob is unset and the exit opens.
 */
#include "tolvane/rooms/room7/knob_panel.h"

namespace tolvane::room7 {

void KnobPanel::press(int knob) {
  for (int other = 0; other < KNOBS; ++other) {
    // The pressed knob meets both tests yet flips once. Pressing 4 flips 1, 3, 4, 5 and 7, and
    // pressing it again undoes that.
    if (other / SIDE == knob / SIDE || other % SIDE == knob % SIDE) unset_.flip(other);
  }
}

CloseupRoom7_4::CloseupRoom7_4()
    : puzzle_(innerView("puzzle")), knobs_(puzzle_.numbered("knob", 0, KnobPanel::KNOBS - 1)) {
  onPress("btn", [this] { pressSlot(); });
  for (int knob = 0; knob < KnobPanel::KNOBS; ++knob) {
    knobs_[knob].onPress([this, knob] { pressKnob(knob); });
  }
  drawKnobs();
}

void CloseupRoom7_4::pressSlot() {
  // Inserting the card takes a press of its own, and the next one opens the puzzle.
  if (shown("card")) {
    puzzle_.show();
  } else if (useUp("ItemCard7")) {
    mirrored("card").show();
  } else {
    return;
  }
  FXSounds::doPlay("Click");
}

void CloseupRoom7_4::pressKnob(int knob) {
  panel_.press(knob);
  FXSounds::doPlay("Click");
  drawKnobs();
  if (panel_.solved()) puzzleComplete();
}

void CloseupRoom7_4::drawKnobs() {
  for (int knob = 0; knob < KnobPanel::KNOBS; ++knob) {
    knobs_[knob].setRotation(panel_.isSet(knob) ? 90 : 0);
    puzzle_.child("lamp", knob).setVisible(panel_.isSet(knob));
  }
}

void CloseupRoom7_4::puzzleComplete() {
  // Keeps the solved panel from being turned again before the close-up steps back.
  knobs_.unhook();
  here("btn").hide();
  here("unlocked").show();
  room().showExit();
  Room::playDoorSound();
  FXSounds::doPlay("Unlock");
  after(1s, [this, back = room().stepBackFrom(*this)] { completeCloseup(back); });
}

void CloseupRoom7_4::completeCloseup(const Room::StepBack& back) {
  puzzle_.hide();
  back();
}

}  // namespace tolvane::room7
