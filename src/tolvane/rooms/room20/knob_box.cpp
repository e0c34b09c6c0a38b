/*
 * Turns a knob in the rules, copies its new angle to both drawings of the box, and tests the three
 * angles together.
 */
#include "tolvane/rooms/room20/knob_box.h"

#include "tolvane/fx_sounds.h"

namespace tolvane::room20 {

BoxPuzzle::BoxPuzzle(View& zoomIn, View& miniature, Action opened)
    : zoomIn_(zoomIn), miniature_(miniature), opened_(std::move(opened)) {
  for (int knob = 0; knob < Knobs::COUNT; ++knob) {
    zoomIn.child("knob", knob + 1).onTap([this, knob] { turn(knob); });
  }
}

void BoxPuzzle::turn(int knob) {
  knobs_.turn(knob);
  for (const View* box : {&zoomIn_, &miniature_}) {
    box->child("knob", knob + 1).setRotation(knobs_.rotations[knob]);
  }
  FXSounds::doPlay("Click");
  if (!knobs_.solved()) return;
  FXSounds::doPlay("Unlock");
  // Unhooking before the delay keeps a late tap from turning a solved knob away or calling opened_
  // twice.
  Views(zoomIn_.numbered("knob", 1, Knobs::COUNT)).unhook();
  zoomIn_.after(1s, opened_);
}

}  // namespace tolvane::room20
