// Stands in for the ad networks: shows plainly labelled samples and contacts nobody.
#pragma once

#include <memory>
#include <string>

#include "engine/view.h"
#include "platform/ad_modules.h"

namespace desktop {

/// A layer of the stage's overlay, with the full-screen ads above the banners.
class SampleAds final : public engine::View, public platform::AdModules {
 public:
  /// A device that is not `supported` has no module at all.
  explicit SampleAds(bool supported);

  std::unique_ptr<platform::AdModule> open(const std::string& network) override;
  std::unique_ptr<platform::VideoAdSdk> openVideoSdk() override;

  /// Closes the topmost full-screen ad, as its own button would. False when none shows.
  bool closeFullScreenAd();

 private:
  bool supported_;
  View& banners_;
  View& fullScreen_;
};

}  // namespace desktop
