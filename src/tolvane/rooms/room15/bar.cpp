/*
 * Lets the player lift one bottle at a time and pour it into a glass, where the order of pouring
 * decides the drink. The rules change glass_ at once, and the drawings catch up on timers as the
 * bottle swings over or the glass tips. curBottle_ is the lifted bottle or null, and homes_
 * remembers where each one belongs. Pink ends the puzzle, while a spoilt drink has to be tipped
 * out first.
 */
#include "tolvane/rooms/room15/bar.h"

#include <utility>

namespace tolvane::room15 {
namespace {

constexpr double LIFT = 30;

/// A bottle's spout, in its own coordinates, is at the top of its drawing and this far right.
constexpr double SPOUT_X = 9;
/// Where a pouring bottle holds its spout, above the glass, and how far it tips.
constexpr Point OVER_GLASS{744, 198};
constexpr double TIPPED = 110;
constexpr double EMPTYING = 113;
constexpr Seconds SWING = 0.25s;
constexpr Seconds POURING = 0.35s;
/// The glass is tipped out away from the bottles.
constexpr double TIPPED_OUT = 34;

}  // namespace

// Red and blue mix in either order: red, then blue, gives purple, and white then gives pink.
// Everything else poured into a filled glass spoils it, even the same bottle twice. The results
// are also the names by which showDrink picks a drawing.
void Glass::pour(const std::string& bottle) {
  if (drink.empty()) {
    drink = bottle;
  } else if ((drink == "red" && bottle == "blue") || (drink == "blue" && bottle == "red")) {
    drink = "purple";
  } else {
    drink = drink == "purple" && bottle == "white" ? "pink" : "fail";
  }
}

CloseupRoom15_4::CloseupRoom15_4() {
  for (const auto& each : child("bottles").children()) {
    View* bottle = each.get();
    // The places are taken before any bottle is lifted, as stand and pourFrom measure from them.
    homes_.emplace(bottle, bottle->position());
    bottle->onTap([this, bottle] { liftBottle(bottle == curBottle_ ? nullptr : bottle); });
  }
  onTap("glassBtn", [this] { tapGlass(); });
  zoomIn("glassDone", "nomer");
}

void CloseupRoom15_4::liftBottle(View* bottle) {
  if (curBottle_ != nullptr) stand(*curBottle_, false);
  curBottle_ = bottle;
  if (curBottle_ != nullptr) stand(*curBottle_, true);
  showWhereToPour();
}

void CloseupRoom15_4::stand(View& bottle, bool lifted) const {
  // The bottle may still be pouring from an earlier tap, so its tweens, stream and tilt are all
  // cleared before it is placed.
  bottle.killTweens();
  child("streams").child(bottle.name()).hide();
  bottle.setRotation(0);
  bottle.moveTo(homes_.at(&bottle) - Point{0, lifted ? LIFT : 0});
}

void CloseupRoom15_4::tapGlass() {
  // A spoilt glass is emptied first, even with a bottle lifted. That bottle stays lifted and can
  // be poured with the next tap.
  if (glass_.spoilt()) {
    glass_ = {};
    tipOut();
  } else if (curBottle_ != nullptr) {
    glass_.pour(curBottle_->name());
    // Clearing curBottle_ here lets the next tap on this bottle lift it again instead of lowering
    // it.
    pourFrom(*std::exchange(curBottle_, nullptr));
  } else {
    return;
  }
  FXSounds::doPlay("Water12");
  child("pourHere").hide();
  after(2 * SWING, [this] { showWhereToPour(); });
  if (glass_.finished()) serve();
}

void CloseupRoom15_4::pourFrom(View& bottle) const {
  const Point spout{SPOUT_X, bottle.localBounds().y};
  // The spout's offset is turned by the same angle as the bottle and taken from the target point,
  // so the spout itself, not the bottle's origin, arrives over the glass.
  const Point tipped = OVER_GLASS - engine::Transform::rotation(TIPPED).map(spout);
  const Point home = homes_.at(&bottle);
  View& stream = child("streams").child(bottle.name());
  bottle.raise();
  // Each step starts when the one before completes, so lifting the bottle again ends the pour.
  bottle.tween({.x = tipped.x, .y = tipped.y, .rotation = TIPPED}, SWING, Ease::InOut,
               [&bottle, &stream, home] {
                 stream.show();
                 bottle.tween(
                     {.rotation = EMPTYING}, POURING, Ease::Linear, [&bottle, &stream, home] {
                       stream.hide();
                       bottle.tween({.x = home.x, .y = home.y, .rotation = 0}, SWING, Ease::InOut);
                     });
               });
  // The drink changes as the stream starts. This timer belongs to the close-up, so ending the
  // bottle's tweens does not stop the poured drink from appearing.
  after(SWING, [this] { showDrink(); });
}

void CloseupRoom15_4::tipOut() const {
  for (View* tipping : here("glass", "drinks")) {
    tipping->tween({.rotation = TIPPED_OUT}, SWING, Ease::Out,
                   [tipping] { tipping->tween({.rotation = 0}, SWING, Ease::InOut); });
  }
  after(SWING, [this] { showDrink(); });
}

void CloseupRoom15_4::showDrink() const {
  for (const View* drinks : mirrored("drinks")) {
    for (const auto& drink : drinks->children()) drink->setVisible(drink->name() == glass_.drink);
  }
}

void CloseupRoom15_4::showWhereToPour() const {
  child("pourHere").setVisible(curBottle_ != nullptr && !glass_.spoilt());
}

void CloseupRoom15_4::serve() const {
  for (const auto& bottle : child("bottles").children()) bottle->unhook();
  child("glassBtn").hide();
  // One second outlasts the whole pour, which takes 0.25 + 0.35 + 0.25 = 0.85 s, so the bottle is
  // back before the finished glass appears.
  after(1s, [this] {
    mirrored("glassDone").show();
    FXSounds::doPlay("HeavySlide");
  });
}

}  // namespace tolvane::room15
