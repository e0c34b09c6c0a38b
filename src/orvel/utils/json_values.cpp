#include "orvel/utils/json_values.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace orvel {
namespace {

using nlohmann::json;

constexpr int MAX_DEPTH = 64;

/// 0 unless the whole text, blanks around it aside, is a decimal number.
double numberIn(std::string_view text) {
  constexpr std::string_view BLANKS = " \t\r\n";
  const std::size_t first = text.find_first_not_of(BLANKS);
  if (first == std::string_view::npos) return 0;
  text = text.substr(first, text.find_last_not_of(BLANKS) + 1 - first);
  if (text.starts_with('+')) text.remove_prefix(1);

  double number = 0;
  const char* end = text.data() + text.size();
  return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

/// Walks with a list of its own, since the value may be too deep for the call stack.
bool isTooDeep(const json& root) {
  std::vector<std::pair<const json*, int>> open{{&root, 1}};
  while (!open.empty()) {
    const auto [value, depth] = open.back();
    open.pop_back();
    if (!value->is_structured()) continue;
    if (depth > MAX_DEPTH) return true;
    for (const json& member : *value) open.emplace_back(&member, depth + 1);
  }
  return false;
}

}  // namespace

json parseUntrusted(const std::string& text) {
  json value = json::parse(text);
  if (isTooDeep(value)) throw std::runtime_error("the JSON text is nested too deeply");
  return value;
}

bool toFlag(const json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number()) return value.get<double>() != 0;
  if (value.is_string()) return !value.get_ref<const std::string&>().empty();
  return !value.is_null();
}

int toWholeNumber(const json& value) {
  constexpr double TWO_TO_32 = 4294967296.0;
  double number = 0;
  if (value.is_boolean()) number = value.get<bool>() ? 1 : 0;
  if (value.is_number()) number = value.get<double>();
  if (value.is_string()) number = numberIn(value.get_ref<const std::string&>());
  return std::isfinite(number)
             ? static_cast<int>(static_cast<std::int64_t>(std::fmod(number, TWO_TO_32)))
             : 0;
}

std::string toText(const json& value) {
  if (value.is_string()) return value.get<std::string>();
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace orvel
