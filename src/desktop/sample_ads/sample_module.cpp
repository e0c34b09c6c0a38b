/*
 * Plays the part of a network's native module, driven by function names. A call is stripped of its
 * network prefix and matched to an operation, which changes the views on the shared layers and
 * answers through the status signal. Banners need their size set before they are shown;
 * interstitials must be cached, and finish loading, before each showing. Unknown operations are
 * logged and otherwise ignored.
 */
#include "desktop/sample_ads/sample_module.h"

#include <cctype>
#include <utility>

#include "orvel/ads/ios_brannoc/ad_event.h"
#include "orvel/utils/log.h"

namespace desktop {
namespace {

using orvel::AdEvent;

constexpr engine::Seconds LOAD_TIME{0.5};

}  // namespace

SampleModule::SampleModule(std::string network, engine::View& bannerLayer,
                           engine::View& fullScreenLayer)
    : network_(std::move(network)), bannerLayer_(bannerLayer), fullScreenLayer_(fullScreenLayer) {}

// The layers belong to someone else, so the module takes its views off them. The interstitial's
// callback points to this module, so the ad must not outlast it; remove(), unlike close(), does
// not run that callback.
SampleModule::~SampleModule() {
  hideBanner();
  if (interstitial_) interstitial_->remove();
}

bool SampleModule::call(const std::string& function, const nlohmann::json& arguments) {
  orvel::Log::plain("Sample", network_, "module:", function);
  const std::string operation = operationOf(function);
  if (operation == "initBanner") {
    // Only remembered here; the size takes effect at the next showBanner.
    bannerSize_ = {arguments.at(0).get<int>(), arguments.at(1).get<int>()};
  } else if (operation == "showBanner") {
    if (SampleBanner* banner = showBanner()) banner->anchor(arguments.at(0).get<int>());
  } else if (operation == "showBannerAbsolute") {
    if (SampleBanner* banner = showBanner())
      banner->moveTo({arguments.at(0).get<double>(), arguments.at(1).get<double>()});
  } else if (operation == "hideBanner") {
    hideBanner();
  } else if (operation == "cacheInterstitial") {
    cacheInterstitial();
  } else if (operation == "showInterstitial") {
    showInterstitial();
  } else if (operation == "cacheMoreApp") {
    report(AdEvent::onMoreAppFailedReceive);
  }
  // The result means something for this one query. Every other operation returns false, even when
  // it succeeded.
  return operation == "isInterstitialReady" && loaded_;
}

/// Most modules put their network's name in front: "admobShowBanner" is "showBanner".
std::string SampleModule::operationOf(std::string function) const {
  // A function named exactly like the network is left whole, since stripping it would leave no
  // first letter to lower.
  if (function.starts_with(network_) && function != network_) {
    function.erase(0, network_.size());
    function[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(function[0])));
  }
  return function;
}

void SampleModule::report(const char* code, const std::string& level) {
  // The message is captured by value, because the caller's strings may be gone by the time it is
  // emitted.
  after({}, [this, message = platform::AdStatus{code, level}] { status.emit(message); });
}

SampleBanner* SampleModule::showBanner() {
  // The old banner goes before the size is checked, so a failed request leaves none showing.
  hideBanner();
  if (!bannerSize_ || bannerSize_->width <= 0 || bannerSize_->height <= 0) {
    report(AdEvent::onBannerFailedReceive);
    return nullptr;
  }
  banner_ = bannerLayer_.make<SampleBanner>(network_, bannerSize_->width, bannerSize_->height);
  // The level carries the size, as in "320_50".
  report(AdEvent::onBannerReceive, orvel::joined("_", bannerSize_->width, bannerSize_->height));
  return banner_.get();
}

void SampleModule::hideBanner() {
  if (banner_) banner_->remove();
}

void SampleModule::cacheInterstitial() {
  // A request while an ad is loaded or loading is dropped, so one load gives one
  // onInterstitialReceive.
  if (loaded_ || loading_.active()) return;
  loading_ = after(LOAD_TIME, [this] {
    loaded_ = true;
    status.emit({AdEvent::onInterstitialReceive, {}});
  });
}

void SampleModule::showInterstitial() {
  // Showing uses up the loaded ad. A request while another interstitial is up returns before that,
  // and keeps the loaded one for later.
  if (!loaded_ || interstitial_) return;
  loaded_ = false;
  interstitial_ = fullScreenLayer_.make<FullScreenAd>(
      "SampleInterstitial", network_, [this] { report(AdEvent::onInterstitialDismiss); });
  report(AdEvent::onInterstitialPresent);
}

}  // namespace desktop
