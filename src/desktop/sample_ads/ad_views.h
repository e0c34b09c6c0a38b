// What the sample ads look like.
#pragma once

#include <string>

#include "engine/view.h"

namespace desktop {

class SampleBanner final : public engine::View {
 public:
  /// A pixel of the size is a unit of the stage. A banner wider than the stage is shrunk to fit.
  SampleBanner(const std::string& network, int width, int height);

  /// `code` is one of the nine of `orvel::AdPosition`.
  void anchor(int code);
};

/// Covers the game, and takes its input, until it is closed.
class FullScreenAd final : public engine::View {
 public:
  FullScreenAd(const std::string& symbol, const std::string& network, engine::Action onClose);

  /// Removes the ad and runs `onClose`.
  void close();

 private:
  engine::Action onClose_;
};

}  // namespace desktop
