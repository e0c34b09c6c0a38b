// Tests of the runtime's platform and of Apple's device models.
#pragma once

#include <optional>
#include <string>

namespace orvel {

/// What an iOS description such as "iPhone OS 7.0.4 iPad3,1" says.
struct IosDescription {
  std::string version;
  std::string model;

  /// None when `os` describes another system.
  static std::optional<IosDescription> parse(const std::string& os);

  int majorVersion() const;
};

class DeviceUtil {
 public:
  static bool isIOS();
  static bool isAndroid();
  static bool isMac();
  static bool isIpad();

  /// False only from the iPad 3, the iPhone 4 and the iPod 5 on; any other device counts as low.
  static bool isLowAppleProduct();
};

}  // namespace orvel
