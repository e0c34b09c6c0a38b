/*
 * Works a panel of keys that must be pressed in a set order, and shuffles them after a mistake.
 * Keys are told apart by their index, so only the lists of places change in a shuffle, never the
 * lamps' own order. A wrong key shows the red lamp briefly before reset clears the presses and
 * sends everything gliding.
 */
#include "tolvane/rooms/room16/order_panel.h"

#include "tolvane/fx_sounds.h"
#include "tolvane/utils.h"

namespace tolvane::room16 {
namespace {

constexpr int SHUFFLE_SWAPS = 10;
constexpr Seconds GLIDE = 0.45s;

std::vector<Point> placesOf(const Views& views) {
  std::vector<Point> places;
  for (const View* view : views) places.push_back(view->position());
  return places;
}

void glide(View& view, Point to) { view.tween({.x = to.x, .y = to.y}, GLIDE, Ease::InOut); }

}  // namespace

bool KeyOrder::press(int key) {
  // Refusing repeats also keeps pressed at nine entries or fewer, so mistaken never compares past
  // the end of proper.
  if (std::ranges::find(pressed, key) != pressed.end()) return false;
  pressed.push_back(key);
  return true;
}

// The place lists are filled from lamps_ and icons_, so those must stay declared before them. The
// tap handlers hold this, so the panel must outlive its use by the lamps.
OrderPanel::OrderPanel(View& panel, const KeyOrder::Keys& proper, Action solved)
    : panel_(panel),
      lamps_(panel.numbered("b", 1, KeyOrder::KEYS)),
      icons_(panel.numbered("i", 1, KeyOrder::KEYS)),
      miss_(panel.child("miss")),
      lampPlaces_(placesOf(lamps_)),
      iconPlaces_(placesOf(icons_)),
      rules_{proper},
      solved_(std::move(solved)) {
  for (int key = 1; key <= KeyOrder::KEYS; ++key) {
    lamps_[key - 1].onTap([this, key] { press(key); });
  }
}

void OrderPanel::press(int key) {
  if (!rules_.press(key)) return;
  lamps_[key - 1].setAlpha(1);
  FXSounds::doPlay("Buttons");
  // The presses so far are compared with the start of the proper order. If that begins 4, 7, then
  // pressing 4 and 2 is a mistake at the second key.
  if (rules_.mistaken()) {
    // A fade from an earlier mistake may still be running, and its end would hide the lamp just
    // shown.
    miss_.killTweens();
    miss_.moveTo(lampPlaces_[key - 1]);
    miss_.setAlpha(1);
    miss_.show();
    panel_.after(0.1s, [this, key] {
      // The reset must come first, as the red lamp's target is the key's place after the shuffle.
      reset();
      // The red lamp goes along with the wrong key, and fades on the way.
      const Point to = lampPlaces_[key - 1];
      miss_.tween({.x = to.x, .y = to.y, .alpha = 0}, GLIDE, Ease::InOut, [this] { miss_.hide(); });
    });
  } else if (rules_.solved()) {
    lamps_.unhook();
    solved_();
  }
}

void OrderPanel::reset() {
  rules_.pressed.clear();
  for (View* lamp : lamps_) lamp->setAlpha(0);
  for (int swaps = 0; swaps < SHUFFLE_SWAPS; ++swaps) {
    const int a = Utils::randRange(1, KeyOrder::KEYS) - 1;
    const int b = Utils::randRange(1, KeyOrder::KEYS) - 1;
    // Lamp and icon places are swapped as a pair, so each icon stays with its lamp. Drawing the
    // same index twice changes nothing.
    std::swap(lampPlaces_[a], lampPlaces_[b]);
    std::swap(iconPlaces_[a], iconPlaces_[b]);
  }
  for (int index = 0; index < KeyOrder::KEYS; ++index) {
    glide(lamps_[index], lampPlaces_[index]);
    glide(icons_[index], iconPlaces_[index]);
  }
}

}  // namespace tolvane::room16
