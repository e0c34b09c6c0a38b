// The size of a banner.
#pragma once

#include <optional>

namespace orvel {

struct AdSize {
  /// The indexes of an adapter's table of sizes.
  enum Class : int { PHONE_PORTRAIT, PHONE_LANDSCAPE, PAD_PORTRAIT, PAD_LANDSCAPE, IAB_MRECT };

  int width = 320;
  int height = 50;

  bool operator==(const AdSize&) const = default;
  bool equals(const std::optional<AdSize>& other) const { return other == *this; }
};

}  // namespace orvel
