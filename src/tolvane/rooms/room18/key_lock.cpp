/*
 * Turns a key by presses while the clock pulls it back, and counts the turns that end in a narrow
 * band. Presses and ticks change the same angle and count, redraw, and then compare the count with
 * its earlier value to flash a loss.
 */
#include "tolvane/rooms/room18/key_lock.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/clock.h"
#include "tolvane/fx_sounds.h"

namespace tolvane::room18 {

void KeyTurns::turn() {
  // Without falling, three presses give 90, 180 and 270, and the last one counts. The key must
  // then sink to 190 or less, which takes 1.6 seconds, or the next press ends above 280 and clears
  // the count.
  angle += TURN;
  if (overTurned()) {
    curCount = 0;
  } else if (angle > BAND_START) {
    ++curCount;
  }
}

void KeyTurns::fall(Seconds time) {
  angle = std::max(0.0, angle - FALL_PER_SECOND * time.count());
  if (angle == 0) curCount = 0;
}

KeyLock::KeyLock(View& panel, Action opened)
    : key_(panel.child("key")),
      counter_(panel.textField("counter/t")),
      lamps_(panel.child("lamps").numbered("l", 1, KeyTurns::NEEDED)),
      lost_(panel.child("lost")),
      opened_(std::move(opened)) {
  key_.onPress([this] { onKeyClick(); });
  key_.everyTick([this] { onFrame(); });
}

void KeyLock::onKeyClick() {
  if (turns_.overTurned()) return;
  FXSounds::doPlay("Click");
  const int before = turns_.curCount;
  turns_.turn();
  draw();
  showLoss(before);
  if (turns_.overTurned()) {
    key_.after(1s, [this] {
      turns_ = {};
      draw();
    });
  } else if (turns_.open()) {
    key_.unhook();
    opened_();
  }
}

void KeyLock::onFrame() {
  // An open key must stop falling, since reaching 0 would clear the count.
  if (turns_.angle == 0 || turns_.overTurned() || turns_.open()) return;
  const int before = turns_.curCount;
  turns_.fall(engine::Clock::TICK);
  draw();
  showLoss(before);
}

void KeyLock::draw() const {
  key_.setRotation(turns_.angle);
  key_.setFrame(turns_.overTurned() ? 2 : 1);
  counter_.setText(std::to_string(turns_.curCount) + " / " + std::to_string(KeyTurns::NEEDED));
  for (int lamp = 0; lamp < KeyTurns::NEEDED; ++lamp)
    lamps_[lamp]->setVisible(lamp < turns_.curCount);
  if (turns_.curCount > 0) lost_.hide();
}

void KeyLock::showLoss(int countBefore) {
  if (countBefore == 0 || turns_.curCount != 0) return;
  lost_.show();
  const int loss = ++losses_;
  key_.after(1.2s, [this, loss] {
    // A newer loss has raised the number, so an older timer leaves its flash alone.
    if (loss == losses_) lost_.hide();
  });
}

}  // namespace tolvane::room18
