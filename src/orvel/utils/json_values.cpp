#include "orvel/utils/json_values.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string_view>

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

/// Whether brackets outside strings open deeper than `limit`, in one pass over the text, which
/// need not be JSON at all. A parser's callback would see the same, at many times the cost.
bool nestsDeeperThan(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

}  // namespace

json parseUntrusted(const std::string& text) {
  // The parser takes a NUL byte for the end of the text, and would accept whatever comes before
  // it. No JSON text holds one, not even inside a string.
  if (text.find('\0') != std::string::npos) throw std::runtime_error("the text holds a NUL byte");
  // Refused before anything is built: a few kilobytes of brackets would otherwise take much
  // memory, and overflow the call stack of whatever copies or prints them.
  if (nestsDeeperThan(text, MAX_DEPTH)) {
    throw std::runtime_error("the JSON text is nested too deeply");
  }
  return json::parse(text);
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
