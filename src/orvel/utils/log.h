// The framework's log lines.
#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "engine/log.h"

namespace orvel {

/// Each value as text, followed by `after`.
template <class... Values>
std::string textOf([[maybe_unused]] std::string_view after, const Values&... values) {
  std::ostringstream text;
  text << std::boolalpha;
  ((text << values << after), ...);
  return text.str();
}

/// The values as text, with `separator` between them.
template <class... Values>
std::string joined(std::string_view separator, const Values&... values) {
  std::string text = textOf(separator, values...);
  if (!text.empty()) text.resize(text.size() - separator.size());
  return text;
}

class Log {
 public:
  template <class... Values>
  static void traced(const Values&... values) {
    engine::log("Traced Log:\t" + textOf(" ", values...));
  }

  template <class... Values>
  static void error(const Values&... values) {
    engine::log("Error Log:\t" + textOf(" ", values...));
  }

  /// A diagnostic line of one of the ad classes: "[tag]", a tab and the values.
  template <class... Values>
  static void tagged(std::string_view tag, const Values&... values) {
    engine::log("[" + std::string(tag) + "]\t" + textOf(" ", values...));
  }

  /// A debug line without a prefix.
  template <class... Values>
  static void plain(const Values&... values) {
    engine::log(joined(" ", values...));
  }
};

}  // namespace orvel
