/*
 * Takes one network through its life: init reads the settings and subscribes to the bridge,
 * requests are checked and counted, and virtual hooks do the network's own part. Bridge events
 * come back through onAdEvent and drive reloads and the manager's rotation. The limit check has a
 * side effect: once interstitial_request_times_ reaches ad_interstitial_times, asking raises the
 * dispose event, and the manager may drop the adapter before the call returns.
 */
#include "orvel/ads/ios_brannoc/ad_base.h"

#include <utility>

#include "orvel/ads/ios_brannoc/ad_ios_util.h"
#include "orvel/ads/model/ad_manifest.h"
#include "orvel/utils/mobile.h"
#include "orvel/utils/reflect_util.h"

namespace orvel {

AdBase::AdBase(std::string name, const AdManifest& manifest, EventDispatcher<AdEvent>& adInstance)
    : name_(std::move(name)), manifest_(manifest), adInstance_(adInstance) {}

bool AdBase::supportDevice() { return Mobile::isAndroid() || Mobile::isIOS(); }

void AdBase::init() {
  if (initedOk_ || !supportDevice()) return;
  // Virtual, so an adapter can switch itself off before the check below. initedOk_ then stays
  // false, and a later init() reads the settings again.
  updateManifest();
  if (!isBannerEnable() && !ad_enable_interstitial) return;
  _init();
  initedOk_ = true;
  log("init");
}

void AdBase::updateManifest() {
  const nlohmann::ordered_json settings = ReflectUtil::getPropertyList(manifest_);
  // A missing key makes at() throw. A null value resets the field to false, empty or 0, not to the
  // header's -1; a null ad_interstitial_times thus gives a limit of 0, which is used up at once.
  const auto read = [&](const std::string& word, auto& field) {
    const auto& value = settings.at(word + "_" + name_);
    field = {};
    if (!value.is_null()) value.get_to(field);
  };
  isLandscape_ = manifest_.is_landscape;
  read("ad_enable_interstitial", ad_enable_interstitial);
  read("ad_enable_banner", ad_enable_banner);
  read("ad_show_interstitial_at_game_start", ad_show_interstitial_at_game_start);
  read("ad_cache_interstitial", ad_cache_interstitial);
  read("ad_id1", ad_id1);
  read("ad_id2", ad_id2);
  read("ad_interstitial_ration", ad_interstitial_ration);
  read("ad_interstitial_times", ad_interstitial_times);
  read("ad_banner_ration", ad_banner_ration);
  log("updateManifest");
}

void AdBase::dispose() {
  _dispose();
  log("dispose");
}

void AdBase::_init() {
  for (const char* type : AdEvent::ALL) {
    listeners_.push_back(adInstance_.addEventListener(
        type, *this, [this](const AdEvent& event) { onAdEvent(event); }));
  }
}

void AdBase::_dispose() {
  for (const engine::Connection& listener : listeners_) listener.cancel();
}

// --- Banner

void AdBase::setBannerAlign(int position) {
  banner_align_ = position;
  log("setBannerAlign", position);
}

void AdBase::showBanner() {
  if (!isBannerEnable()) return;
  _showBanner();
  log("showBanner");
}

void AdBase::showBanner320_50() {
  if (!isBannerEnable()) return;
  _showBanner320_50();
  log("showBanner320_50");
}

void AdBase::hideBanner() {
  if (!isBannerEnable()) return;
  _hideBanner();
  log("hideBanner");
}

// --- Interstitial

bool AdBase::isInterstitialEnable() { return !announceIfUsedUp() && ad_enable_interstitial; }

bool AdBase::announceIfUsedUp() {
  // With a limit of 3, the counts 0, 1 and 2 pass and 3 raises the event.
  if (interstitial_request_times_ < ad_interstitial_times) return false;
  log("全屏广告展示次数超过", ad_interstitial_times, "次最大展示次数,将不再显示");
  dispatchEvent({AdPlatformEvent::AD_PLATFORM_DISPOSE});
  return true;
}

void AdBase::showInterstitial() {
  if (!isInterstitialEnable()) return;
  _showInterstitial();
  ++interstitial_request_times_;
  // Asked again after counting, so the last allowed request raises the event itself. The direct
  // call matters for an adapter whose interstitials were switched off during the show; one already
  // dropped is not disposed twice.
  if (!isInterstitialEnable()) AdIosUtil::getInstance().disposeInterstitialAdPlatform(*this);
  log("showInterstitial");
}

void AdBase::cacheInterstitial() {
  if (!isInterstitialEnable()) return;
  if (!isInterstitialReady()) _cacheInterstitial();
  log("cacheInterstitial");
}

void AdBase::showInterstitial_wrap_native() { log("showInterstitial_wrap_native"); }

// --- Events

void AdBase::onAdEvent(const AdEvent& event) {
  const std::string& type = event.type;
  log("onAdEvent", name_, type);
  if (type == AdEvent::onInterstitialReceive) return onInterstitialReceive();
  if (type == AdEvent::onInterstitialPresent) return onInterstitialPresent();
  if (type == AdEvent::onInterstitialFailedReceive) return onInterstitialFailedReceive();
  if (type == AdEvent::onInterstitialDismiss) return onInterstitialDismiss();
  if (!type.ends_with("LeaveApplication")) log(type);
}

void AdBase::onInterstitialReceive() {
  loadAdFailedTimes_ = 0;
  ++onInterstitialReceiveTimes_;
  // One request and a first arrival mean that the request could only start the load. Showing
  // through the hook does not count it again.
  if (ad_show_interstitial_at_game_start && interstitial_request_times_ == 1 &&
      onInterstitialReceiveTimes_ == 1) {
    showFirstReceived();
  }
  log(AdEvent::onInterstitialReceive);
}

void AdBase::onInterstitialPresent() {
  rotate();
  log(AdEvent::onInterstitialPresent);
}

void AdBase::onInterstitialFailedReceive() {
  ++loadAdFailedTimes_;
  log(AdEvent::onInterstitialFailedReceive);
  // Both bounds must be met: a limit of 3 takes 5 failures, a limit of 8 takes 8.
  if (loadAdFailedTimes_ >= interstitial_max_failed &&
      loadAdFailedTimes_ >= ad_interstitial_times) {
    ad_enable_interstitial = false;
    onSwitchedOff();
  } else if (!manager().onlyThisOneLeft(*this)) {
    // Skipped for the last network, which would otherwise be asked to load again at once.
    rotate();
  }
}

void AdBase::onInterstitialDismiss() {
  log(AdEvent::onInterstitialDismiss, "");
  if (ad_cache_interstitial) cacheInterstitial();
}

void AdBase::rotate() {
  // The slot moves first, because the next call loads for whichever slot is current.
  manager().increaseRation();
  manager().cacheNextInterstitialAd();
}

}  // namespace orvel
