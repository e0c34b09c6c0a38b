// The bridge to the Chartboost module, which has no banner but a more-apps page.
#pragma once

#include "orvel/ads/model/ad_platform.h"
#include "orvel/native/ad/ad_bridge.h"

namespace orvel {

using IChartboost = AdBridge;
using ChartboostBase = AdBridge;
using ChartboostEvent = AdEvent;
using ChartboostPosition = AdPosition;
using ChartboostSize = AdSize;

// These names carry no network prefix, unlike those of the other bridges. The banner entries are
// not called, because the profile switches banners off.
inline constexpr AdFunNames ChartboostFunNames{
    .initBanner = "initBanner",
    .showBanner = "showBanner",
    .showBannerAbsolute = "showBannerAbsolute",
    .hideBanner = "hideBanner",
    .initInterstitial = "initInterstitial",
    .cacheInterstitial = "cacheInterstitial",
    .showInterstitial = "showInterstitial",
    .isInterstitialReady = "isInterstitialReady",
    .cacheMoreApp = "cacheMoreApp",
    .showMoreApp = "showMoreApp",
    .isMoreAppReady = "isMoreAppReady",
    .showLogFromNativeSide = "showLogFromNativeSide",
    .cacheInterstitialAfterDismissInterstitial = "cacheInterstitialAfterDismissInterstitial",
};

class Chartboost final : public ChartboostBase {
 public:
  static Chartboost& getInstance() { return instanceOf<Chartboost>(); }

  Chartboost() : AdBridge(PROFILE) {}

  // This and the next two name their functions directly, as the shared table has no entries for
  // them. They go through setFlag, so they do nothing on an unsupported device and do not start
  // the interstitial set-up.
  void setAnimationsOff(bool off) { setFlag("setAnimationsOff", off); }
  void setDisplayLoadingViewForMoreApps(bool on) { setFlag("displayLoadingViewForMoreApps", on); }
  void setCacheMoreAppsAfterDismissMoreApps(bool on) {
    setFlag("cacheMoreAppsAfterDismissMoreApps", on);
  }

 private:
  // Banner operations return at once, and more-apps operations run the interstitial set-up first,
  // with app id and key. iOS 5 is refused, 6 is accepted, and a version that cannot be read is let
  // through.
  static constexpr BridgeProfile PROFILE{.network = AdPlatform::CHARTBOOST,
                                         .functions = ChartboostFunNames,
                                         .hasBanner = false,
                                         .hasMoreApp = true,
                                         .needsBothKeys = true,
                                         .oldestIos = 6};
};

}  // namespace orvel
