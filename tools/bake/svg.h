// The values in SVG attributes that the baker has to understand itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace bake {

/// Each of these throws `std::invalid_argument` at a text of the wrong form.
std::vector<double> parseNumbers(std::string_view text);
double parseNumber(std::string_view text);
engine::Rect parseRect(std::string_view text);
engine::Transform parseTransform(std::string_view text);
engine::Color parseColor(std::string_view text);

std::string formatTransform(const engine::Transform& transform);

/// The non-empty pieces between `separator`s, without surrounding blanks.
std::vector<std::string> split(std::string_view text, char separator);

}  // namespace bake
