// The devices that the desktop host can present itself as.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/device.h"

namespace desktop {

/// "desktop", "android", "iphone" and "ipad".
std::vector<std::string> deviceNames();

/// Throws `std::invalid_argument` for a name that `deviceNames` does not list.
platform::DeviceFacts deviceFacts(std::string_view name, std::string language);

/// The interface language of a POSIX locale name: "ru_RU.UTF-8" gives "ru", "zh_HK" "zh-TW".
std::string languageOfLocale(std::string_view locale);

class HostDevice final : public platform::Device {
 public:
  HostDevice(platform::DeviceFacts facts, bool onWifi);

  const platform::DeviceFacts& facts() const override { return facts_; }
  bool isOnWifi() const override { return onWifi_; }
  platform::MemoryFigures memory() const override;

 private:
  platform::DeviceFacts facts_;
  bool onWifi_;
};

}  // namespace desktop
