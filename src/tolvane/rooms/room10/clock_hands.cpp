/*
 * Lets the player drag either hand of a clock while the other follows at a quarter of the pace.
 * ClockHands keeps both angles and the rules; the close-up turns drags into angles and draws both
 * hands after each change. The solution is tested only on letting go, and then the rings drop.
 */
#include "tolvane/rooms/room10/clock_hands.h"

#include <cmath>

#include "tolvane/puzzles/dragging.h"
#include "tolvane/utils.h"

namespace tolvane::room10 {
namespace {

constexpr double TOLERANCE = 15;

constexpr double GEARING = 0.25;

bool near(double angle, double target) {
  // The limit is exclusive: for 330 the whole degrees 316 to 344 pass. Neither target's range
  // crosses 0, so a plain difference is enough.
  return std::abs(std::floor(Utils::positiveAngle(angle)) - target) < TOLERANCE;
}

}  // namespace

void ClockHands::point(Hand hand, double angle) {
  (hand == Hand::Minutes ? minutes : hours) = angle;
}

void ClockHands::drag(Hand hand, double angle) {
  if (hand == Hand::Minutes) {
    // Measured from the hand's old angle, so it must precede point. Minutes going on by 40 take
    // hours back by 10.
    hours -= GEARING * Utils::shortAngle(minutes, angle);
  } else {
    minutes += GEARING * Utils::shortAngle(hours, angle);
  }
  point(hand, angle);
}

bool ClockHands::solved() const {
  return near(minutes, MINUTES_TARGET) && near(hours, HOURS_TARGET);
}

CloseupRoom10_7::CloseupRoom10_7()
    : hands_{child("game/mins").rotation(), child("game/hours").rotation()} {
  onUse("btn", "ItemKey210", [this] {
    (here("btn") + mirrored("clockDoor")).hide();
    (here("openDoor", "gameBtn") + inScene("openClock")).show();
    FXSounds::doPlay("Unlock");
  });
  zoomIn("gameBtn", "game");
  hookHand(child("game/mins"), ClockHands::Hand::Minutes);
  hookHand(child("game/hours"), ClockHands::Hand::Hours);
  pickUp("rings", "ItemRings10");
}

void CloseupRoom10_7::hookHand(View& view, ClockHands::Hand hand) {
  const auto begin = [this, &view, hand](const Drag& drag) {
    // Grabbing sets this hand to the pointer without gearing; only the movement after it turns the
    // other.
    hands_.point(hand, bearing(view, drag.position));
    showHands();
    room().playLoop("ClicksLoop");
  };
  const auto move = [this, &view, hand](const Drag& drag) {
    hands_.drag(hand, bearing(view, drag.position));
    showHands();
  };
  view.onDrag({begin, move, [this] { letGo(); }});
}

void CloseupRoom10_7::showHands() const {
  for (View* view : here("game/mins") + mirrored("bigArrow")) view->setRotation(hands_.minutes);
  for (View* view : here("game/hours") + mirrored("smallArrow")) view->setRotation(hands_.hours);
}

void CloseupRoom10_7::letGo() {
  FXSounds::doStop("ClicksLoop");
  if (!hands_.solved()) return;
  // Both hands are released before the delay, so the solution cannot be undone meanwhile.
  here("game/mins", "game/hours").unhook();
  after(0.8s, [this] { dropRings(); });
}

void CloseupRoom10_7::dropRings() {
  (here("game", "gameBtn") + mirrored("keptRings")).hide();
  mirrored("rings").show();
  FXSounds::doPlay("MetalDrop");
}

}  // namespace tolvane::room10
