/*
 * Sweeps a cursor over the screen and judges presses against the current level's zone. The
 * constructor only measures the views; startPuzzle() hooks the ticks and presses, which both
 * change one run and then draw it on both screens.
 */
#include "tolvane/rooms/room18/timing_bar.h"

#include <utility>

#include "engine/clock.h"
#include "tolvane/fx_sounds.h"

namespace tolvane::room18 {

void TimingRun::advance(Seconds time) {
  cursor.x += SPEED * time.count();
  // A sweep from -51 to 550 takes about 6 seconds, and letting it run out costs as much as a wrong
  // press.
  if (cursor.x > END) miss();
}

bool TimingRun::inBeam() const {
  const Rect& zone = zones.at(curLevel - 1);
  const double centre = cursor.center().x;
  return centre > zone.x && centre < zone.right();
}

void TimingRun::press() {
  if (!inBeam()) return miss();
  marks[curLevel - 1] = PASSED;
  // The level stays at 4 here: at 5, the inBeam() that draw() calls next would index past the last
  // zone.
  if (completed()) return;
  ++curLevel;
  cursor.x = START;
}

void TimingRun::miss() {
  marks.fill(NEUTRAL);
  // Needs the level before it goes back to 1: a miss at level 3 leaves the third mark missed and
  // the others neutral.
  marks[curLevel - 1] = MISSED;
  curLevel = 1;
  cursor.x = START;
}

TimingBar::TimingBar(View& screen, View& miniature, Action completed)
    : screens_({&screen, &miniature}), btn_(screen.child("btn")), completed_(std::move(completed)) {
  run_.cursor = screen.child("dot").bounds();
  for (int level = 1; level <= TimingRun::LEVELS; ++level) {
    run_.zones[level - 1] = screen.child("p", level).bounds();
  }
}

void TimingBar::startPuzzle() {
  ticks_ = btn_.everyTick([this] { onFrame(); });
  btn_.onPress([this] { onCursorClick(); });
  draw();
}

void TimingBar::onFrame() {
  run_.advance(engine::Clock::TICK);
  draw();
}

void TimingBar::onCursorClick() {
  FXSounds::doPlay("Buttons");
  run_.press();
  draw();
  if (!run_.completed()) return;
  btn_.unhook();
  ticks_.cancel();
  completed_();
}

void TimingBar::draw() const {
  btn_.child("ready").setVisible(run_.inBeam());
  for (const View* screen : screens_) {
    screen->child("dot").setX(run_.cursor.x);
    screen->child("dot/locked").setVisible(run_.inBeam());
    for (int level = 1; level <= TimingRun::LEVELS; ++level) {
      screen->child("p", level).setVisible(level == run_.curLevel);
      screen->child("c", level).setFrame(run_.marks[level - 1]);
    }
  }
}

}  // namespace tolvane::room18
