// The bridge to the Baidu module, which takes one pair of keys for all its ads.
#pragma once

#include "orvel/ads/model/ad_platform.h"
#include "orvel/native/ad/ad_bridge.h"

namespace orvel {

// The more-apps entries only complete the table: hasMoreApp stays false in the profile, so those
// operations return before any call.
inline constexpr AdFunNames BaiduFunNames{
    .initBanner = "baiduInitBanner",
    .showBanner = "baiduShowBanner",
    .showBannerAbsolute = "baiduShowBannerAbsolute",
    .hideBanner = "baiduHideBanner",
    .initInterstitial = "baiduInitInterstitial",
    .cacheInterstitial = "baiduCacheInterstitial",
    .showInterstitial = "baiduShowInterstitial",
    .isInterstitialReady = "baiduIsInterstitialReady",
    .cacheMoreApp = "baiduCacheMoreApp",
    .showMoreApp = "baiduShowMoreApp",
    .isMoreAppReady = "baiduIsMoreAppReady",
    .showLogFromNativeSide = "baiduShowLogFromNativeSide",
    .cacheInterstitialAfterDismissInterstitial = "baiduCacheInterstitialAfterDismissInterstitial",
};

class Baidu final : public AdBridge {
 public:
  static Baidu& getInstance() { return instanceOf<Baidu>(); }

  Baidu() : AdBridge(PROFILE) {}

  // Sets both kinds outright, replacing earlier keys; setting the banner's alone would fill the
  // interstitial's only if they were empty. Call it before the first ad, since the interstitial
  // set-up runs once.
  void setKeys(const std::string& id1, const std::string& id2) {
    setBannerKeys(id1, id2);
    setInterstitialKeys(id1, id2);
  }

 private:
  // With needsBothKeys the interstitial set-up sends id1 and id2, while the banner set-up sends
  // id1 alone.
  static constexpr BridgeProfile PROFILE{
      .network = AdPlatform::BAIDU, .functions = BaiduFunNames, .needsBothKeys = true};
};

}  // namespace orvel
