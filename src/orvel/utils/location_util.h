// The interface language. No location service is asked: "in China" means "reads Chinese".
#pragma once

#include <string>

#include "platform/services.h"

namespace orvel {

class LocationUtil {
 public:
  static const std::string& language() { return platform::services().device->facts().language; }

  static bool isLocatedInChina() { return language() == "zh-CN"; }
  static bool isLocatedInTaiwan() { return language() == "zh-TW"; }
  static bool isLocatedInRussian() { return language() == "ru"; }
};

/// One value for each language that the framework speaks.
template <class T>
struct Localized {
  T en, cn, tw, ru, it;

  /// The value of the interface language; the English one for a language not listed.
  const T& current() const {
    if (LocationUtil::isLocatedInChina()) return cn;
    if (LocationUtil::isLocatedInTaiwan()) return tw;
    if (LocationUtil::isLocatedInRussian()) return ru;
    return LocationUtil::language() == "it" ? it : en;
  }
};

}  // namespace orvel
