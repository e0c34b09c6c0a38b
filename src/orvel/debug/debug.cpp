/*
 * Builds each log line once and sends it to the outputs that are switched on, reports errors
 * through a replaceable handler, and renders records as text for the log.
 */
#include "orvel/debug/debug.h"

#include <cxxabi.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <utility>

#include "orvel/utils/json_values.h"
#include "platform/services.h"

namespace orvel {
namespace {

std::string timeOfDay() {
  using std::chrono::system_clock;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // Keeps the part below a second: 1700000123456 ms since the epoch gives 456.
  const auto milliseconds = now.time_since_epoch() / std::chrono::milliseconds(1) % 1000;
  return joined(":", local.tm_hour, local.tm_min, local.tm_sec, milliseconds);
}

}  // namespace

void Debug::write(const std::string& channel, const std::string& values) {
  std::string line;
  if (showTime) line += "[" + timeOfDay() + "]";
  if (!channel.empty()) line += "[" + channel + "]";
  line += values;

  if (enabledLog) log += line + "\n";
  if (debugTextField) debugTextField->setText(debugTextField->text() + line + "\n");
  // Only the platform's log is filtered by channel; the kept log and the text field take every
  // line. A line without a channel passes the filter.
  if (DEBUG && (!channels || channel.empty() || channels->contains(channel))) engine::log(line);
}

void Debug::error(const std::string& message) {
  Debug& debug = get();
  // The handler runs first, and one that throws ends the call before anything is posted.
  debug.errorHandler(message);
  if (debug.logUrl) {
    // The exchange empties the log as it is sent, so the next post holds only newer lines.
    platform::services().http->postForm(*debug.logUrl, "log", std::exchange(debug.log, {}));
  }
}

void Debug::raise(const std::string& message) {
  if (!message.empty()) throw std::runtime_error(message);
}

std::string Debug::nameOf(const std::type_info& type) {
  // The demangled name is allocated with malloc, hence `std::free`. When demangling fails the
  // pointer is null and the raw name is used.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : type.name();
}

std::string Debug::describe(const std::type_info& type, const nlohmann::ordered_json& properties,
                            std::vector<std::string> names) {
  if (names.empty()) {
    for (const auto& property : properties.items()) names.push_back(property.key());
  }
  std::string text = nameOf(type);
  for (const std::string& name : names) {
    // A requested name that the record lacks is still listed, with the text for null.
    text += " " + name + "=" + toText(properties.contains(name) ? properties[name] : nullptr);
  }
  return text;
}

}  // namespace orvel
