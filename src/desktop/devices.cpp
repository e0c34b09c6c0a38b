/*
 * Supplies the facts of the device to present, from a fixed table searched by name, and works out
 * an interface language from a locale name. `HostDevice` hands out the facts it was given, but
 * measures memory anew from the running process at each call.
 */
#include "desktop/devices.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace desktop {
namespace {

struct Model {
  const char* name;
  const char* manufacturer;
  const char* runtimeVersion;
  const char* os;
  int screenWidth;
  int screenHeight;
};

constexpr std::array MODELS{
    Model{"desktop", "Linux", "LNX 1.0", "Linux", 1920, 1080},
    Model{"android", "Android Linux", "AND 1.0", "Linux 3.4.0", 1280, 720},
    Model{"iphone", "Apple iOS", "IOS 1.0", "iPhone OS 7.0.4 iPhone5,2", 1136, 640},
    Model{"ipad", "Apple iOS", "IOS 1.0", "iPhone OS 7.0.4 iPad3,1", 2048, 1536},
};

// The kernel counts in pages: 5000 resident less 2000 shared, at 4096 bytes each, gives
// 12,288,000.
std::size_t privateMemory() {
  std::size_t mapped = 0;
  std::size_t resident = 0;
  std::size_t shared = 0;
  std::ifstream("/proc/self/statm") >> mapped >> resident >> shared;
  return (resident - shared) * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

}  // namespace

std::vector<std::string> deviceNames() {
  std::vector<std::string> names(MODELS.size());
  std::ranges::transform(MODELS, names.begin(), &Model::name);
  return names;
}

platform::DeviceFacts deviceFacts(std::string_view name, std::string language) {
  const auto* model = std::ranges::find(MODELS, name, &Model::name);
  if (model == MODELS.end()) throw std::invalid_argument("unknown device: " + std::string(name));
  return {model->manufacturer, model->runtimeVersion, model->os,
          std::move(language), model->screenWidth,    model->screenHeight};
}

std::string languageOfLocale(std::string_view locale) {
  // Encoding and modifier go first, so that "zh_TW.UTF-8" can match "zh_TW" below. Where neither
  // mark occurs, `npos` keeps the whole name.
  locale = locale.substr(0, locale.find_first_of(".@"));
  const std::string_view language = locale.substr(0, locale.find('_'));
  if (language.empty() || language == "C" || language == "POSIX") return "en";
  if (language != "zh") return std::string(language);
  // Chinese is told apart by its territory; a plain "zh" or "zh_SG" gives "zh-CN".
  const bool traditional = locale == "zh_TW" || locale == "zh_HK" || locale == "zh_MO";
  return traditional ? "zh-TW" : "zh-CN";
}

HostDevice::HostDevice(platform::DeviceFacts facts, bool onWifi)
    : facts_(std::move(facts)), onWifi_(onWifi) {}

platform::MemoryFigures HostDevice::memory() const {
  const auto heap = ::mallinfo2();
  // `uordblks` leaves out the large blocks that malloc maps one by one, so `hblkhd` adds them.
  return {.inUse = heap.uordblks + heap.hblkhd, .unused = heap.fordblks, .total = privateMemory()};
}

}  // namespace desktop
