// Which items make which.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tolvane {

/// Two items that make a third, in either order.
struct Recipe {
  std::string_view first;
  std::string_view second;
  std::string_view result;
};

/// Every recipe of the game.
std::span<const Recipe> combinations();

/// What two items become when combined, in either order.
std::optional<std::string> combinationOf(std::string_view a, std::string_view b);
/// What an item becomes as soon as it is selected.
std::optional<std::string> selfCombineOf(std::string_view type);

}  // namespace tolvane
