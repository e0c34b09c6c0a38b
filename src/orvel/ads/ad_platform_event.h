// The event with which an adapter tells its manager that it will show no more interstitials.
#pragma once

#include <any>
#include <string>

namespace orvel {

struct AdPlatformEvent {
  static constexpr auto AD_PLATFORM_DISPOSE = "ad_platform_dispose";

  std::string type;
  std::any params{};
};

}  // namespace orvel
