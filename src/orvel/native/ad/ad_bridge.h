// The one machine behind the bridges to the ad networks' native modules.
#pragma once

#include <list>
#include <memory>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "orvel/ads/ios_brannoc/ad_event.h"
#include "orvel/ads/ios_brannoc/ad_position.h"
#include "orvel/events/event_dispatcher.h"
#include "platform/ad_modules.h"

namespace orvel {

/// What a network's module calls each of its functions.
struct AdFunNames {
  const char* initBanner;
  const char* showBanner;
  const char* showBannerAbsolute;
  const char* hideBanner;
  const char* initInterstitial;
  const char* cacheInterstitial;
  const char* showInterstitial;
  const char* isInterstitialReady;
  const char* cacheMoreApp;
  const char* showMoreApp;
  const char* isMoreAppReady;
  const char* showLogFromNativeSide;
  const char* cacheInterstitialAfterDismissInterstitial;
};

/// All in which the bridges differ.
struct BridgeProfile {
  const char* network;
  AdFunNames functions;
  bool hasBanner = true;
  bool hasMoreApp = false;
  bool needsBothKeys = false;  ///< For the interstitial set-up; otherwise the first will do.
  bool tracesCalls = false;
  int oldestIos = 0;  ///< The major version below which the SDK crashes.
};

/// Calls the module's functions by name and raises its status messages as events. On a device
/// that it does not support every operation does nothing.
class AdBridge : public EventDispatcher<AdEvent> {
 public:
  using Key = std::optional<std::string>;

  explicit AdBridge(const BridgeProfile& profile);

  bool supportDevice() const;
  bool supportedBanner() const { return profile_.hasBanner && supportDevice(); }
  bool supportedInterstitial() const { return supportDevice(); }
  bool supportedMoreApp() const { return profile_.hasMoreApp && supportDevice(); }

  // The first keys that are set also serve the kinds of ad that have none yet.
  void setBannerKeys(const std::string& appId, const Key& key = {});
  void setInterstitialKeys(const std::string& appId, const Key& key = {});
  void setMoreAppKeys(const std::string& appId, const Key& key = {});

  void showBanner(const AdSize& size, int position);
  void showBannerAbsolute(const AdSize& size, double x, double y);
  void hideBanner();

  void cacheInterstitial();
  void showInterstitial();
  bool isInterstitialReady();

  void cacheMoreApp();
  void showMoreApp();
  bool isMoreAppReady();

  /// The last argument of the functions that show or load an ad.
  void setTesting(const std::string& text = {}) { isTesting_ = text; }
  void setShowLogFromNativeSide(bool on) { setFlag(profile_.functions.showLogFromNativeSide, on); }
  void setCacheInterstitialAfterDismissInterstitial(bool on) {
    setFlag(profile_.functions.cacheInterstitialAfterDismissInterstitial, on);
  }

  void onAdHandler(const platform::AdStatus& status);

  /// Closes the module. The next `getInstance` makes a fresh bridge.
  void dispose();

  bool enableTrace = true;

 protected:
  /// A disposed bridge stays in memory, since an adapter may still hold it.
  template <class Bridge>
  static Bridge& instanceOf() {
    auto& made = engine::perRun<std::list<Bridge>>();
    return made.empty() || made.back().disposed_ ? made.emplace_back() : made.back();
  }

  void setFlag(const char* function, bool on);

 private:
  struct Keys {
    std::string appId;
    Key key;
  };

  void setKeys(std::optional<Keys>& list, const Keys& keys);
  void initBanner(const AdSize& size);
  void initInterstitialOnce();
  bool isTooOldAnIos() const;

  template <class... Arguments>
  bool call(const char* function, const Arguments&... arguments);
  template <class... Values>
  void trace(const Values&... values) const;

  const BridgeProfile& profile_;
  std::unique_ptr<platform::AdModule> module_;
  std::optional<Keys> bannerKeys_;
  std::optional<Keys> interstitialKeys_;
  std::optional<Keys> moreAppKeys_;
  std::optional<AdSize> lastBannerSize_;  ///< None until the banner has been set up.
  std::string isTesting_;
  bool hasInterstitialInited_ = false;
  bool disposed_ = false;
};

}  // namespace orvel
