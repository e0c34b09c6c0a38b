// The vacuum cabinet's nine keys, which must be pressed in order and change places after a mistake.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "tolvane/views.h"

namespace tolvane::room16 {

/// The rules. Keys are numbered from 1, and keep their numbers wherever they stand.
struct KeyOrder {
  static constexpr int KEYS = 9;
  using Keys = std::array<int, KEYS>;

  Keys proper;
  std::vector<int> pressed{};

  /// Answers false, and changes nothing, for a key that has been pressed already.
  bool press(int key);
  bool mistaken() const { return !std::equal(pressed.begin(), pressed.end(), proper.begin()); }
  bool solved() const { return std::ranges::equal(pressed, proper); }
};

/// Works a panel that holds the lamps "b1" to "b9", their icons "i1" to "i9", and "miss", the red
/// lamp that marks a wrong key. Keys glide to their new places, so that a shuffle is seen.
class OrderPanel {
 public:
  OrderPanel(View& panel, const KeyOrder::Keys& proper, Action solved);
  OrderPanel(const OrderPanel&) = delete;
  OrderPanel& operator=(const OrderPanel&) = delete;

  /// Puts the lamps out and shuffles the keys.
  void reset();

 private:
  void press(int key);

  View& panel_;
  Views lamps_;
  Views icons_;
  View& miss_;
  /// Where each lamp and icon stands, or is gliding to.
  std::vector<Point> lampPlaces_;
  std::vector<Point> iconPlaces_;
  KeyOrder rules_;
  Action solved_;
};

}  // namespace tolvane::room16
