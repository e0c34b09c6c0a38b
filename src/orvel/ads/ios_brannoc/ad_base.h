// The base of the ad networks' adapters: one network's settings, its limit and its events.
#pragma once

#include <string>
#include <vector>

#include "orvel/ads/ad_platform_event.h"
#include "orvel/ads/ios_brannoc/ad_event.h"
#include "orvel/events/event_dispatcher.h"
#include "orvel/utils/log.h"

namespace orvel {

class AdManager;
struct AdManifest;

/// An adapter that has reached its limit raises "ad_platform_dispose" whenever it is asked for an
/// interstitial, so its manager may drop it in the middle of any of the operations below.
class AdBase : public EventDispatcher<AdPlatformEvent> {
 public:
  /// `adInstance` is the bridge on which the adapter hears its network.
  AdBase(std::string name, const AdManifest& manifest, EventDispatcher<AdEvent>& adInstance);

  const std::string& name() const { return name_; }
  static bool supportDevice();

  /// Reads the settings and, if they turn anything on, starts listening to the bridge.
  void init();
  virtual void updateManifest();
  void dispose();

  // --- Banner

  bool isBannerEnable() const { return ad_enable_banner && ad_banner_ration > 0; }
  bool supportedBanner() const { return isBannerEnable(); }
  void setBannerAlign(int position);
  void showBanner();
  void showBanner320_50();
  void hideBanner();

  // --- Interstitial

  bool isInterstitialEnable();
  bool supportedInterstitial() { return isInterstitialEnable(); }
  bool isInterstitialAvariable() { return isInterstitialEnable(); }
  /// Whether one is loaded.
  virtual bool isInterstitialReady() = 0;
  /// Counts towards the limit, also when it only starts a load.
  void showInterstitial();
  /// Does not count.
  void cacheInterstitial();
  /// The network's own show call.
  virtual void showInterstitial_wrap_native();
  int interstitial_request_times() const { return interstitial_request_times_; }

  // --- The network's keys of the manifest

  bool ad_enable_interstitial = false;
  bool ad_enable_banner = false;
  bool ad_show_interstitial_at_game_start = false;
  bool ad_cache_interstitial = false;  ///< Load the next one when one is dismissed.
  std::string ad_id1;
  std::string ad_id2;
  int ad_interstitial_ration = -1;  ///< The slot in the rotation.
  int ad_interstitial_times = -1;   ///< The most requests in one run.
  int ad_banner_ration = -1;        ///< The weight in the choice of a banner.

 protected:
  static constexpr int interstitial_max_failed = 5;

  // The network's own part in the operations above.
  virtual void _init();
  virtual void _dispose();
  virtual void _showBanner() {}
  virtual void _showBanner320_50() {}
  virtual void _hideBanner() {}
  virtual void _showInterstitial() = 0;
  virtual void _cacheInterstitial() {}
  /// Shows the interstitial that the game-start request could only start to load.
  virtual void showFirstReceived() = 0;
  /// Runs when too many loads in a row have failed, and interstitials are off for the run.
  virtual void onSwitchedOff() {}
  /// The manager whose rotation this adapter moves on.
  virtual AdManager& manager() const = 0;

  /// Logs the limit and raises "ad_platform_dispose" when the limit has been reached.
  bool announceIfUsedUp();

  template <class... Values>
  void log(const Values&... values) const {
    Log::tagged(name_, values...);
  }

  const AdManifest& manifest() const { return manifest_; }
  bool isLandscape() const { return isLandscape_; }
  int banner_align() const { return banner_align_; }

 private:
  void onAdEvent(const AdEvent& event);
  void onInterstitialReceive();
  void onInterstitialPresent();
  void onInterstitialFailedReceive();
  void onInterstitialDismiss();
  void rotate();

  std::string name_;
  const AdManifest& manifest_;
  EventDispatcher<AdEvent>& adInstance_;
  std::vector<engine::Connection> listeners_;
  bool initedOk_ = false;
  bool isLandscape_ = true;
  int banner_align_ = 0;
  int interstitial_request_times_ = 0;
  int onInterstitialReceiveTimes_ = 0;
  int loadAdFailedTimes_ = 0;  ///< In a row.
};

}  // namespace orvel
