// The bridge to the InMobi module.
#pragma once

#include "orvel/ads/model/ad_platform.h"
#include "orvel/native/ad/ad_bridge.h"

namespace orvel {

using IInmobi = AdBridge;
using InmobiBase = AdBridge;
using InmobiEvent = AdEvent;
using InmobiPosition = AdPosition;
using InmobiSize = AdSize;

// The three more-apps names lack the "inmobi" prefix that the others have. They are not called,
// since hasMoreApp keeps its default of false.
inline constexpr AdFunNames InmobiFunNames{
    .initBanner = "inmobiInitBanner",
    .showBanner = "inmobiShowBanner",
    .showBannerAbsolute = "inmobiShowBannerAbsolute",
    .hideBanner = "inmobiHideBanner",
    .initInterstitial = "inmobiInitInterstitial",
    .cacheInterstitial = "inmobiCacheInterstitial",
    .showInterstitial = "inmobiShowInterstitial",
    .isInterstitialReady = "inmobiIsInterstitialReady",
    .cacheMoreApp = "cacheMoreApp",
    .showMoreApp = "showMoreApp",
    .isMoreAppReady = "isMoreAppReady",
    .showLogFromNativeSide = "inmobiShowLogFromNativeSide",
    .cacheInterstitialAfterDismissInterstitial = "inmobiCacheInterstitialAfterDismissInterstitial",
};

class Inmobi final : public InmobiBase {
 public:
  static Inmobi& getInstance() { return instanceOf<Inmobi>(); }

  Inmobi() : AdBridge(PROFILE) {}

  // Sizes are width by height: showing this one for the first time sets the banner up with 320 and
  // 50.
  static constexpr InmobiSize BANNER{320, 50};
  static constexpr InmobiSize IAB_MRECT{300, 250};
  static constexpr InmobiSize IPAD_BANNER{468, 60};
  static constexpr InmobiSize IPAD_LEADERBOARD{728, 90};
  static constexpr InmobiSize TABLE_LANDSCAPE{120, 600};

 private:
  // The defaults do the rest: banners are on, the interstitial set-up sends only the app id, and
  // no iOS version is refused. As calls are not traced, status messages other than the module's
  // log lines are logged plainly.
  static constexpr BridgeProfile PROFILE{.network = AdPlatform::INMOBI,
                                         .functions = InmobiFunNames};
};

}  // namespace orvel
