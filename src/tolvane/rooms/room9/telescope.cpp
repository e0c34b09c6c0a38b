// The coin telescope: its view shows the bag's code, and its coin box holds a wire.
#include "tolvane/puzzles/dragging.h"
#include "tolvane/rooms/room9/room9.h"

namespace tolvane::room9 {
namespace {

/// The rules: how much of each blurred copy covers the panorama, with the knobs at 0 to 1.
struct Focus {
  double coarse;
  double fine;

  double blurrest() const { return 1 - coarse; }
  /// Clears between 0.7 and 0.8, and comes back at once when the knob overshoots.
  double blurry() const {
    if (fine <= 0.7) return 1;
    return fine < 0.8 ? (0.8 - fine) / 0.1 : 1 - 2.5 * (1 - fine);
  }
};

struct Slide {
  std::string_view knob;
  double left;
  double travel;
};

constexpr Slide COARSE{"game/knob1", 125, 204};
constexpr Slide FINE{"game/knob2", 467, 118};
/// Where the panorama's corner may go.
constexpr Rect PAN{-1195, -484, 1195, 484};

class CloseupRoom9_3 : public CloseupOf<9, Room9::TELESCOPE> {
 public:
  CloseupRoom9_3() {
    onTap("btn", [this] { useItem(); });
    innerView("game", [] { FXSounds::doStop("Wind"); });
    onTap("btn2", [this] {
      here("game").show();
      FXSounds::doPlay("Click");
      room().playLoop("Wind");
    });

    hookKnob(COARSE);
    hookKnob(FINE);
    child("game/scrollBtn").onDrag({.move = [this](const Drag& drag) { pan(drag.step()); }});
    refocus();
  }

 private:
  void useItem() const {
    if (useUp("ItemCoin9")) {
      (mirrored("lights") + here("btn2")).show();
      FXSounds::doPlay("MetalDrop");
    } else if (selected("ItemScrewdriver9") && shown("lid")) {
      mirrored("lid").hide();
      FXSounds::doPlay("DoorCreak");
    } else if (selected("ItemScrewdriver9") && shown("wire")) {
      // There is always a slot for it: the screwdriver was made of three items.
      mirrored("wire").hide();
      give("ItemWire9", Point{360, 415});
      if (!room().closeup(Room9::ELECTRIC_BOX).child("cover").visible()) useUp("ItemScrewdriver9");
    }
  }

  void hookKnob(const Slide& slide) {
    View& knob = child(slide.knob);
    makeDraggable(knob, {.limits = Rect{slide.left, knob.y(), slide.travel, 0},
                         .grabbed = [] { room().playLoop("ClicksLoop"); },
                         .moved = [this] { refocus(); },
                         .dropped = [] { FXSounds::doStop("ClicksLoop"); }});
  }

  double setting(const Slide& slide) const {
    return (child(slide.knob).x() - slide.left) / slide.travel;
  }

  void refocus() const {
    const Focus focus{setting(COARSE), setting(FINE)};
    child("game/field/blurrest").setAlpha(focus.blurrest());
    child("game/field/blurry").setAlpha(focus.blurry());
  }

  void pan(Point by) const {
    const View& field = child("game/field");
    const Point corner = PAN.clamp(field.child("sharp").position() + by);
    for (View* copy : Views::of(field, "sharp", "blurry", "blurrest")) copy->moveTo(corner);
  }
};

const Registration<CloseupRoom9_3> registration;

}  // namespace
}  // namespace tolvane::room9
