// The radiator: at the right pressure it spits out the pill that is stuck in its pipe.
#include "tolvane/puzzles/dragging.h"
#include "tolvane/rooms/room20/room20.h"

namespace tolvane::room20 {
namespace {

/// The rules. The wheel sets a pressure, which the needles only creep up to; the meter's green band
/// lights as soon as the setting is within it, so the player need not wait for the needles.
struct Boiler {
  static constexpr double GOAL = 170;  ///< Marked on the meter's face.
  static constexpr double TOLERANCE = 2;
  static constexpr double LIMIT = 210;

  double pressure = 0;
  double targetPressure = 0;

  void turn(double degrees) {
    targetPressure = std::clamp(targetPressure + degrees / 10, 0.0, LIMIT);
  }
  void tick() { pressure += (targetPressure - pressure) / 50; }
  bool solved() const { return std::abs(targetPressure - GOAL) < TOLERANCE; }
};

class CloseupRoom20_5 : public CloseupOf<20, 5> {
 public:
  CloseupRoom20_5() {
    onUse(
        "btn", "ItemMeter20", [this] { fitMeter(); }, Trigger::Press);
    zoomIn("meter", "puzzle", Trigger::Press);
    valve_.onDrag({.begin = [this] { dragging_ = true; },
                   .move = [this](const Drag& drag) { turnTowards(drag.position); },
                   .end = [this] { dragging_ = false; }});
    frameLoop_ = everyTick([this] { tick(); });
    pickUp("pill", "ItemPill205",
           {.from = Point{555, 490}, .mirror = "", .trigger = Trigger::Press, .then = [] {
              fromAfar(room(), "pill5").hide();
            }});
  }

 private:
  void fitMeter() {
    FXSounds::doPlay("CompressedAir");
    here("btn").hide();
    here("meter", "digArrow").show();
    fromAfar(room(), "meter").show();
  }

  void turnTowards(Point pointer) {
    if (!valve_.showing()) return;
    if (const Seconds now = Engine::clock().now(); now - lastSound_ > 1s) {
      FXSounds::doPlay("MetalRotate");
      lastSound_ = now;
    }
    const double angle = bearing(valve_, pointer);
    boiler_.turn(std::remainder(angle - valve_.rotation(), 360));
    for (View* wheel : here("puzzle/valve", "valve")) wheel->setRotation(angle);
  }

  void tick() {
    boiler_.tick();
    for (View* needle : needles_) needle->setRotation(boiler_.pressure - 180);
    ready_.setVisible(boiler_.solved());
    if (boiler_.solved() && !dragging_) flush();
  }

  void flush() {
    frameLoop_.cancel();
    here("puzzle/valve", "meter").unhook();
    (here("stuck") + fromAfar(room(), "stuck")).hide();
    here("puddle", "pill").show();
    fromAfar(room(), "puddle", "pill5").show();
    FXSounds::doPlay("Water12");
    after(1s, [this] { here("puzzle").hide(); });
  }

  View& valve_ = child("puzzle/valve");
  View& ready_ = child("puzzle/ready");
  const Views needles_ = here("puzzle/arrow", "digArrow");
  Boiler boiler_;
  bool dragging_ = false;
  Seconds lastSound_{};
  Connection frameLoop_;
};

const Registration<CloseupRoom20_5> registration;

}  // namespace
}  // namespace tolvane::room20
