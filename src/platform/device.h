// What the app can find out about the device it runs on.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

/// The facts that stay the same for a whole run.
struct DeviceFacts {
  std::string manufacturer;    ///< Contains "iOS" or "Android" on those systems.
  std::string runtimeVersion;  ///< Begins with a platform code: "IOS", "AND", "MAC", "LNX".
  std::string os;              ///< On iOS: "iPhone OS", the version word and the model word.
  std::string language;        ///< The interface language: "en", "ru", "zh-CN", "zh-TW"...
  int screenWidth = 0;         ///< In pixels.
  int screenHeight = 0;
};

/// The app's memory, in bytes.
struct MemoryFigures {
  std::size_t inUse = 0;   ///< Handed out by the allocator.
  std::size_t unused = 0;  ///< Held by the allocator but not handed out.
  std::size_t total = 0;   ///< The app's whole private memory.
};

class Device {
 public:
  virtual ~Device() = default;

  virtual const DeviceFacts& facts() const = 0;
  virtual bool isOnWifi() const = 0;
  virtual MemoryFigures memory() const = 0;
};

}  // namespace platform
