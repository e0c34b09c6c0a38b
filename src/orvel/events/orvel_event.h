// The framework's event, which may carry a parameter object.
#pragma once

#include <any>
#include <string>

namespace orvel {

struct OrvelEvent {
  /// The manifest request has ended; `params` is a bool that tells whether it was answered.
  static constexpr auto LOAD_MANIFEST_AD_OK = "LOAD_MANIFEST_AD_OK";
  static constexpr auto SHARE_COMPLETE = "SHARE_COMPLETE";

  std::string type;
  std::any params{};
};

}  // namespace orvel
