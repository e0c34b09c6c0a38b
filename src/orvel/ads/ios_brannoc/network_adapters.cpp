/*
 * Joins the common ad logic of AdBase to the native bridges of four networks. The shared class
 * forwards banner and interstitial calls to its one bridge and picks the banner size for the
 * device. Each subclass supplies that bridge, a table of sizes or none, and its own way of handing
 * over the manifest's keys. The keys go out in updateManifest, after the base class's version has
 * run.
 */
#include "orvel/ads/ios_brannoc/network_adapters.h"

#include <utility>

#include "orvel/ads/ios_brannoc/ad_ios_util.h"
#include "orvel/ads/model/ad_manifest.h"
#include "orvel/model/lib_consts.h"
#include "orvel/native/ad/admob/admob.h"
#include "orvel/native/ad/baidu/baidu.h"
#include "orvel/native/ad/chartboost/chartboost.h"
#include "orvel/native/ad/inmobi/inmobi.h"
#include "orvel/utils/device_util.h"

namespace orvel {
namespace {

// The entries follow the order of `AdSize::Class`, so a new class needs its entry at the same
// index in both tables. Adapters keep a pointer to a table, which therefore has to outlive them.
constexpr NetworkAdapter::BannerSizes ADMOB_SIZES{Admob::BANNER, Admob::IAB_BANNER,
                                                  Admob::IPAD_PORTRAIT, Admob::IPAD_LANDSCAPE,
                                                  Admob::IAB_MRECT};
constexpr NetworkAdapter::BannerSizes STANDARD_SIZES{Admob::BANNER, Admob::IAB_BANNER,
                                                     Admob::IAB_LEADERBOARD, Admob::IAB_LEADERBOARD,
                                                     Admob::IAB_MRECT};

}  // namespace

NetworkAdapter::NetworkAdapter(std::string name, const AdManifest& manifest, AdBridge& bridge,
                               const BannerSizes* sizes)
    : AdBase(std::move(name), manifest, bridge), bridge_(bridge), sizes_(sizes) {}

AdManager& NetworkAdapter::manager() const { return AdIosUtil::getInstance(); }

// Without a table of sizes, as for Chartboost, there is no banner to align.
void NetworkAdapter::_init() {
  AdBase::_init();
  if (sizes_ != nullptr) setBannerAlign(AdPosition::BOTTOM_CENTER);
}

AdSize NetworkAdapter::getBannerSize(int sizeClass) const {
  // The null test comes first because the last one dereferences the table. With five entries, -1
  // and 5 both fall through to the default size.
  const bool listed = sizes_ != nullptr && sizeClass >= 0 && sizeClass < std::ssize(*sizes_);
  return listed ? (*sizes_)[sizeClass] : AdSize();
}

// `landscapePhone` counts on phones only. On an iPad the orientation alone decides, so even the
// 320 x 50 request, which passes false, takes the PAD_LANDSCAPE entry in landscape.
void NetworkAdapter::showBannerFor(bool landscapePhone) {
  const int padClass = isLandscape() ? AdSize::PAD_LANDSCAPE : AdSize::PAD_PORTRAIT;
  const int phoneClass = landscapePhone ? AdSize::PHONE_LANDSCAPE : AdSize::PHONE_PORTRAIT;
  bridge_.showBanner(getBannerSize(DeviceUtil::isIpad() ? padClass : phoneClass), bannerAnchor());
}

bool NetworkAdapter::isInterstitialReady() {
  const bool ready = bridge_.isInterstitialReady();
  log("hasCachedInterstitial", ready);
  return ready;
}

// Chartboost and Baidu call the bridge directly from showFirstReceived, so the base class's step
// does not run for them there.
void NetworkAdapter::showInterstitial_wrap_native() {
  bridge_.showInterstitial();
  AdBase::showInterstitial_wrap_native();
}

// With nothing loaded, this call only asks for a load and shows nothing itself.
void NetworkAdapter::_showInterstitial() {
  if (!bridge_.isInterstitialReady()) return cacheInterstitial();
  showInterstitial_wrap_native();
  log("showInterstitial success (interstitial already cached)");
}

// --- The networks

AdAdmob::AdAdmob(const AdManifest& manifest)
    : NetworkAdapter(AdPlatform::ADMOB, manifest, Admob::getInstance(), &ADMOB_SIZES) {}

// Banners and interstitials each get one key here. When the first is empty the second serves both,
// and `ad_id1` itself keeps that value until the next update.
void AdAdmob::updateManifest() {
  AdBase::updateManifest();
  if (ad_id1.empty()) ad_id1 = ad_id2;
  bridge().setBannerKeys(ad_id1);
  bridge().setInterstitialKeys(ad_id2);
}

AdInmobi::AdInmobi(const AdManifest& manifest)
    : NetworkAdapter(AdPlatform::INMOBI, manifest, Inmobi::getInstance(), &STANDARD_SIZES) {}

void AdInmobi::updateManifest() {
  AdBase::updateManifest();
  bridge().setBannerKeys(ad_id1, ad_id2);
  bridge().setInterstitialKeys(ad_id1, ad_id2);
}

AdChartboost::AdChartboost(const AdManifest& manifest)
    : NetworkAdapter(AdPlatform::CHARTBOOST, manifest, Chartboost::getInstance(), nullptr) {}

// Both pairs are read, but the store that the build targets decides which one reaches the bridge.
// The Amazon texts may be null in the manifest and become empty here.
void AdChartboost::updateManifest() {
  AdBase::updateManifest();
  ad_id1_amazon = manifest().ad_id1_amazon_chartboost.value_or("");
  ad_id2_amazon = manifest().ad_id2_amazon_chartboost.value_or("");
  if (LibConsts::get().targetsAmazon()) {
    bridge().setInterstitialKeys(ad_id1_amazon, ad_id2_amazon);
  } else {
    bridge().setInterstitialKeys(ad_id1, ad_id2);
  }
}

AdBaidu::AdBaidu(const AdManifest& manifest)
    : NetworkAdapter(AdPlatform::BAIDU, manifest, Baidu::getInstance(), &STANDARD_SIZES) {}

// Hands the pair over once through Baidu's own type, where the other networks set keys per format
// on the shared bridge.
void AdBaidu::updateManifest() {
  AdBase::updateManifest();
  Baidu::getInstance().setKeys(ad_id1, ad_id2);
}

}  // namespace orvel
