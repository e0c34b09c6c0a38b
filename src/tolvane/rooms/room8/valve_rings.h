// The cab's lock: two rings of six colours, which five valves turn and trade until they agree.
#pragma once

#include <array>
#include <compare>

#include "tolvane/closeup.h"

namespace tolvane::room8 {

/// The rules. A colour is a 24-bit RGB value; the columns run clockwise from the top.
struct ValveRings {
  static constexpr int COLUMNS = 6;
  using Ring = std::array<std::uint32_t, COLUMNS>;

  /// In the order of the valves' numbers.
  enum class Valve { Anticlockwise = 1, Clockwise, TradeOdd, TradeEven, Reset };

  Ring inner{};
  Ring outer{};

  /// The tints of the children "inner1" to "outer6".
  static ValveRings shownBy(const View& pieces);

  void turn(Valve valve, const ValveRings& start);
  bool solved() const { return inner == outer; }
  auto operator<=>(const ValveRings&) const = default;
};

class CloseupRoom8_4 : public CloseupOf<8, 4> {
 public:
  CloseupRoom8_4();

 private:
  void turn(int valve);
  void drawMiniature();
  void unlock();
  void openBox();

  View& pieces_;
  Views valves_;
  ValveRings start_;
  ValveRings rings_;
};

}  // namespace tolvane::room8
