// Shares the banner and the interstitials out among a set of ad networks.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "orvel/ads/ios_brannoc/ad_base.h"

namespace orvel {

/// Banners go to a network picked by weight. Interstitials rotate through numbered slots, and a
/// network leaves the rotation for good when it is used up. Nothing is shown, or queued for later,
/// while `enable` is off.
class AdManager : public engine::Owner {
 public:
  bool enable = false;

  /// Makes an adapter for each network of the manifest that this manager serves.
  void init(const AdManifest& manifest);

  // --- Banner

  void setBannerAligh(int position);
  /// The manifest's scale switches override `small`.
  void showBannerAd(bool small = false);
  void hiddenBannerAd();

  // --- Interstitials

  void showInterstitialAd();
  /// True when `wins` is a multiple of the manifest's frequency, even if nothing could be shown.
  bool showInterstitialAdByWinTimes(int wins);
  /// The same for a game that is left. Without a name it asks the manifest's network for that case.
  bool showInterstitialByAdTypeAndFailTimes(int times, const std::optional<std::string>& name = {});
  void showInterstitialByAdType(const std::string& name);
  void showGameStartInterstitial();

  // --- The rotation

  /// Ascending by slot.
  const std::vector<AdBase*>& adInterstitialList() const { return interstitialList_; }
  /// Null unless that network is in the rotation.
  AdBase* getAdPlatformByName(const std::string& name) const;
  bool onlyThisOneLeft(const AdBase& adapter) const;
  void increaseRation();
  void cacheNextInterstitialAd();
  /// Takes a network out of the rotation. False when it was not in it.
  bool disposeInterstitialAdPlatform(AdBase& adapter);

 protected:
  explicit AdManager(std::string tag) : tag_(std::move(tag)) {}

  /// Null for a network that this manager does not serve.
  virtual std::unique_ptr<AdBase> makeAdapter(const std::string& network,
                                              const AdManifest& manifest) const = 0;

 private:
  void enlist(std::unique_ptr<AdBase> made);
  /// The first network of a slot, or null.
  AdBase* holderOf(std::int64_t slot) const;
  /// The same, but null too when that network is not available. Asking may drop it.
  AdBase* take(std::int64_t slot);
  AdBase* nextInterstitialNetwork();

  template <class... Values>
  void log(const Values&... values) const {
    Log::tagged(tag_, values...);
  }

  std::string tag_;
  const AdManifest* manifest_ = nullptr;
  std::vector<std::unique_ptr<AdBase>> adapters_;  ///< Dropped ones too: they go on listening.
  std::vector<AdBase*> bannerList_;                ///< Ascending by weight.
  std::vector<AdBase*> interstitialList_;
  AdBase* curBanner_ = nullptr;
  std::int64_t curRation_ = -1;  ///< The next interstitial's slot, wide enough to pass any of them.
  int numInterstitials_ = 0;
};

}  // namespace orvel
