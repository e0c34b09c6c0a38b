// Which items make which.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolvane {

/// What two items become when combined, in either order.
std::optional<std::string> combinationOf(std::string_view a, std::string_view b);
/// What an item becomes as soon as it is selected.
std::optional<std::string> selfCombineOf(std::string_view type);

}  // namespace tolvane
