// The adapters of the banner and interstitial networks: one behaviour, and each one's differences.
#pragma once

#include <array>
#include <string>

#include "orvel/ads/ios_brannoc/ad_base.h"
#include "orvel/native/ad/ad_bridge.h"

namespace orvel {

class NetworkAdapter : public AdBase {
 public:
  /// Indexed by `AdSize::Class`.
  using BannerSizes = std::array<AdSize, 5>;

  bool isInterstitialReady() override;
  void showInterstitial_wrap_native() override;

  /// 320 x 50 for a class that the network's table lacks.
  AdSize getBannerSize(int sizeClass) const;

 protected:
  /// A network without banners has no `sizes`.
  NetworkAdapter(std::string name, const AdManifest& manifest, AdBridge& bridge,
                 const BannerSizes* sizes);

  AdBridge& bridge() const { return bridge_; }
  virtual int bannerAnchor() const { return banner_align(); }

  void _init() override;
  /// A dropped adapter goes on hearing its bridge: the load that used it up may yet be shown.
  void _dispose() override {}
  void _showBanner() override { showBannerFor(isLandscape()); }
  void _showBanner320_50() override { showBannerFor(false); }
  void _hideBanner() override { bridge_.hideBanner(); }
  void _showInterstitial() override;
  void _cacheInterstitial() override { bridge_.cacheInterstitial(); }
  void showFirstReceived() override { showInterstitial_wrap_native(); }
  void onSwitchedOff() override { dispatchEvent({AdPlatformEvent::AD_PLATFORM_DISPOSE}); }
  AdManager& manager() const override;

 private:
  void showBannerFor(bool landscapePhone);

  AdBridge& bridge_;
  const BannerSizes* sizes_;
};

class AdAdmob final : public NetworkAdapter {
 public:
  explicit AdAdmob(const AdManifest& manifest);
  void updateManifest() override;
};

class AdInmobi final : public NetworkAdapter {
 public:
  explicit AdInmobi(const AdManifest& manifest);
  void updateManifest() override;
};

class AdChartboost final : public NetworkAdapter {
 public:
  explicit AdChartboost(const AdManifest& manifest);
  void updateManifest() override;

  // The keys of a build for the Amazon store.
  std::string ad_id1_amazon;
  std::string ad_id2_amazon;

 private:
  void showFirstReceived() override { bridge().showInterstitial(); }
};

class AdBaidu final : public NetworkAdapter {
 public:
  explicit AdBaidu(const AdManifest& manifest);
  void updateManifest() override;

 private:
  int bannerAnchor() const override { return AdPosition::BOTTOM_CENTER; }
  void showFirstReceived() override { bridge().showInterstitial(); }
};

}  // namespace orvel
