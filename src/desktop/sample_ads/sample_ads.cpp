/*
 * Gives every sample module and video SDK the same two layers to put their views on, so closing
 * the topmost ad works whichever network opened it.
 */
#include "desktop/sample_ads/sample_ads.h"

#include "desktop/sample_ads/ad_views.h"
#include "desktop/sample_ads/sample_module.h"
#include "desktop/sample_ads/sample_video_sdk.h"

namespace desktop {

SampleAds::SampleAds(bool supported)
    : supported_(supported), banners_(make()), fullScreen_(make()) {
  setName("ads");
}

std::unique_ptr<platform::AdModule> SampleAds::open(const std::string& network) {
  return supported_ ? std::make_unique<SampleModule>(network, banners_, fullScreen_) : nullptr;
}

// Made even when unsupported, unlike a module: the SDK answers for its own support.
std::unique_ptr<platform::VideoAdSdk> SampleAds::openVideoSdk() {
  return std::make_unique<SampleVideoSdk>(supported_, fullScreen_);
}

bool SampleAds::closeFullScreenAd() {
  if (fullScreen_.children().empty()) return false;
  const engine::Dispatch dispatch;
  dynamic_cast<FullScreenAd&>(*fullScreen_.children().back()).close();
  return true;
}

}  // namespace desktop
