#include "tolvane/rooms/room16/order_panel.h"

#include "tolvane/fx_sounds.h"
#include "tolvane/utils.h"

namespace tolvane::room16 {
namespace {

constexpr int SHUFFLE_SWAPS = 10;

void swapPlaces(View& a, View& b) {
  const Point place = a.position();
  a.moveTo(b.position());
  b.moveTo(place);
}

}  // namespace

bool KeyOrder::press(int key) {
  if (std::ranges::find(pressed, key) != pressed.end()) return false;
  pressed.push_back(key);
  return true;
}

OrderPanel::OrderPanel(View& panel, const KeyOrder::Keys& proper, Action solved)
    : panel_(panel),
      lamps_(panel.numbered("b", 1, KeyOrder::KEYS)),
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
  if (rules_.mistaken()) {
    panel_.after(0.1s, [this] { reset(); });
  } else if (rules_.solved()) {
    lamps_.unhook();
    solved_();
  }
}

void OrderPanel::reset() {
  rules_.pressed.clear();
  for (View* lamp : lamps_) lamp->setAlpha(0);
  for (int swaps = 0; swaps < SHUFFLE_SWAPS; ++swaps) {
    const int a = Utils::randRange(1, KeyOrder::KEYS);
    const int b = Utils::randRange(1, KeyOrder::KEYS);
    for (const char* part : {"b", "i"}) swapPlaces(panel_.child(part, a), panel_.child(part, b));
  }
}

}  // namespace tolvane::room16
