/*
 * Answers questions about the device from two texts among the platform's facts. The start of the
 * runtime version tells the platform, and the system description gives the iOS version and the
 * model. The Apple tests read the description afresh on each call and see an empty model on other
 * systems.
 */
#include "orvel/utils/device_util.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "orvel/utils/log.h"
#include "orvel/utils/text.h"
#include "platform/services.h"

namespace orvel {
namespace {

struct Family {
  std::string_view name;
  int firstFastModel;
};
constexpr std::array FAMILIES{Family{"iPad", 3}, Family{"iPhone", 4}, Family{"iPod", 5}};

const platform::DeviceFacts& facts() { return platform::services().device->facts(); }

/// The model word, such as "iPad3,1"; empty on any other system than iOS.
std::string appleModel() {
  return IosDescription::parse(facts().os).value_or(IosDescription{}).model;
}

}  // namespace

std::optional<IosDescription> IosDescription::parse(const std::string& os) {
  std::vector<std::string> words = split(os, ' ');
  // Pads a short description with empty words, so the indexing below stays in range.
  words.resize(4);
  if (words[0] != "iPhone" || words[1] != "OS") return std::nullopt;
  return IosDescription{.version = words[2], .model = words[3]};
}

// "7.0.4" gives 7.
int IosDescription::majorVersion() const { return leadingNumber(version); }

bool DeviceUtil::isIOS() { return facts().runtimeVersion.starts_with("IOS"); }

bool DeviceUtil::isAndroid() { return facts().runtimeVersion.starts_with("AND"); }

bool DeviceUtil::isMac() { return facts().runtimeVersion.starts_with("MAC"); }

bool DeviceUtil::isIpad() {
  const std::string model = appleModel();
  const bool ipad = model.starts_with("iPad");
  Log::traced("isIpad", facts().os, ipad, model);
  return ipad;
}

bool DeviceUtil::isLowAppleProduct() {
  const std::string model = appleModel();
  // "iPad3,1" reaches its family's 3 and is not low; "iPhone3,1" stays below 4 and is. An empty or
  // unknown model matches no family, so it counts as low.
  const bool low = std::ranges::none_of(FAMILIES, [&](const Family& family) {
    return model.starts_with(family.name) &&
           leadingNumber(model.substr(family.name.size())) >= family.firstFastModel;
  });
  Log::traced("isLowAppleProduct", facts().os, low, model);
  return low;
}

}  // namespace orvel
