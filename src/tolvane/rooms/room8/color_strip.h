// The tool case's lock: four coloured tiles in a row, any two of which can change places.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "tolvane/closeup.h"

namespace tolvane::room8 {

/// The rules. A tile is known by the name of its colour.
struct ColorStrip {
  using Row = std::array<std::string_view, 4>;

  /// Dawn, noon, supper and bedtime in the letter on the kit bag.
  static constexpr Row CODE{"blue", "yellow", "green", "red"};

  Row tiles{};
  std::optional<std::string_view> selection{};

  /// Selects a tile, or exchanges it with the selected one, which it then returns.
  std::optional<std::string_view> pick(std::string_view color);
  bool solved() const { return tiles == CODE; }
};

class CloseupRoom8_1 : public CloseupOf<8, 1> {
 public:
  CloseupRoom8_1();

 private:
  View& tile(std::string_view color) const;
  /// The tile, its pilot lamp, and its small copies on the case here and in the scene.
  Views picturesOf(std::string_view color) const;
  void pick(std::string_view color);
  void openCase();

  ColorStrip strip_;
};

}  // namespace tolvane::room8
