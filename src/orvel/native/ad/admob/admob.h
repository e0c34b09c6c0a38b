// The bridge to the AdMob module.
#pragma once

#include "orvel/ads/model/ad_platform.h"
#include "orvel/native/ad/ad_bridge.h"

namespace orvel {

using IAdmob = AdBridge;
using AdmobBase = AdBridge;
using AdmobEvent = AdEvent;
using AdmobPosition = AdPosition;
using AdmobSize = AdSize;

// The names go to the module as they stand, so a misspelt one shows up only at run time. The last
// entry has an extra "Set" that the other networks' tables lack. The more-apps entries are not
// called, as the profile leaves that page off.
inline constexpr AdFunNames AdmobFunNames{
    .initBanner = "admobInitBanner",
    .showBanner = "admobShowBanner",
    .showBannerAbsolute = "admobShowBannerAbsolute",
    .hideBanner = "admobHideBanner",
    .initInterstitial = "admobInitInterstitial",
    .cacheInterstitial = "admobCacheInterstitial",
    .showInterstitial = "admobShowInterstitial",
    .isInterstitialReady = "admobIsInterstitialReady",
    .cacheMoreApp = "admobCacheMoreApp",
    .showMoreApp = "admobShowMoreApp",
    .isMoreAppReady = "admobIsMoreAppReady",
    .showLogFromNativeSide = "admobShowLogFromNativeSide",
    .cacheInterstitialAfterDismissInterstitial =
        "admobSetCacheInterstitialAfterDismissInterstitial",
};

class Admob final : public AdmobBase {
 public:
  static Admob& getInstance() { return instanceOf<Admob>(); }

  // Public because instanceOf constructs the bridge inside a std::list.
  Admob() : AdBridge(PROFILE) {}

  // Width, then height, in the order in which initBanner passes them on.
  static constexpr AdmobSize BANNER{320, 50};
  static constexpr AdmobSize IAB_BANNER{468, 60};
  static constexpr AdmobSize IAB_LEADERBOARD{728, 90};
  static constexpr AdmobSize IAB_MRECT{300, 250};
  static constexpr AdmobSize IAB_WIDE_SKYSCRAPER{160, 600};
  static constexpr AdmobSize IPAD_PORTRAIT{769, 90};
  static constexpr AdmobSize IPAD_LANDSCAPE{1024, 90};
  static constexpr AdmobSize IPHONE_LANDSCAPE{480, 32};
  // Negative values are no real measurements; they reach the module unchanged.
  static constexpr AdmobSize SMART_BANNER{-1, -2};

 private:
  // Static, so it outlives the bridge that refers to it. The interstitial set-up sends the app id
  // alone, since needsBothKeys stays false.
  static constexpr BridgeProfile PROFILE{
      .network = AdPlatform::ADMOB, .functions = AdmobFunNames, .tracesCalls = true};
};

}  // namespace orvel
