// Tells iOS from Android by the device's maker.
#pragma once

#include <string>

#include "platform/services.h"

namespace orvel {

class Mobile {
 public:
  static bool isIOS() { return makerContains("iOS"); }
  static bool isAndroid() { return makerContains("Android"); }

 private:
  static bool makerContains(const char* word) {
    return platform::services().device->facts().manufacturer.find(word) != std::string::npos;
  }
};

}  // namespace orvel
