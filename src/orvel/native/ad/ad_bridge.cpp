/*
 * Turns requests for ads into calls by name on a native module, and the module's status messages
 * into events. Each operation first checks that the device and the kind of ad are supported, then
 * runs any set-up still due, then calls the function that the profile names. Set-up happens on
 * first use, so keys should be given before the first ad is asked for. After dispose the support
 * checks fail, and the operations do nothing.
 */
#include "orvel/native/ad/ad_bridge.h"

#include <utility>

#include "orvel/utils/device_util.h"
#include "orvel/utils/log.h"
#include "orvel/utils/mobile.h"
#include "orvel/utils/text.h"
#include "platform/services.h"

namespace orvel {
namespace {

/// Reads "320_50".
AdSize sizeIn(const std::string& level) {
  std::vector<std::string> sides = split(level, '_');
  // Guarantees two entries, so a text without "_" can still be indexed. "320_50" gives a width of
  // 320 and a height of 50.
  sides.resize(2);
  return {leadingNumber(sides[0]), leadingNumber(sides[1])};
}

}  // namespace

// Does not test the module for null. Callers must have passed supportDevice first, directly or
// through one of the supported checks.
template <class... Arguments>
bool AdBridge::call(const char* function, const Arguments&... arguments) {
  return module_->call(function, nlohmann::json::array({arguments...}));
}

template <class... Values>
void AdBridge::trace(const Values&... values) const {
  if (profile_.tracesCalls && enableTrace) {
    engine::log(std::string(profile_.network) + " bridge" + textOf("\t", "", values...));
  }
}

// Keeps a reference to the profile, which must therefore outlive the bridge.
AdBridge::AdBridge(const BridgeProfile& profile)
    : profile_(profile), module_(platform::services().ads->open(profile.network)) {
  // There may be no module for this network; the bridge then exists but reports the device as
  // unsupported.
  if (module_)
    module_->status.connect(*this,
                            [this](const platform::AdStatus& status) { onAdHandler(status); });
}

bool AdBridge::supportDevice() const {
  if (isTooOldAnIos()) {
    Log::plain(joined("", profile_.network, " crash on ios low than ios ", profile_.oldestIos,
                      ",so return false"));
    return false;
  }
  return module_ && (Mobile::isIOS() || Mobile::isAndroid());
}

bool AdBridge::isTooOldAnIos() const {
  const auto ios = IosDescription::parse(platform::services().device->facts().os);
  const int version = ios ? ios->majorVersion() : 0;  // One that cannot be read does not refuse.
  // With an oldest version of 6, "5.1" is refused and "6.0" passes. An oldest version of 0 refuses
  // nothing.
  return Mobile::isIOS() && version > 0 && version < profile_.oldestIos;
}

// --- Keys

void AdBridge::setBannerKeys(const std::string& appId, const Key& key) {
  setKeys(bannerKeys_, {appId, key});
}

void AdBridge::setInterstitialKeys(const std::string& appId, const Key& key) {
  setKeys(interstitialKeys_, {appId, key});
}

void AdBridge::setMoreAppKeys(const std::string& appId, const Key& key) {
  setKeys(moreAppKeys_, {appId, key});
}

// Overwrites the chosen kind, then fills only the kinds still empty. Banner keys A followed by
// interstitial keys B leave A for the banner, B for the interstitial and A for the more-apps page.
void AdBridge::setKeys(std::optional<Keys>& list, const Keys& keys) {
  list = keys;
  for (std::optional<Keys>* other : {&bannerKeys_, &interstitialKeys_, &moreAppKeys_}) {
    if (!*other) *other = keys;
  }
}

// --- Banner

void AdBridge::showBanner(const AdSize& size, int position) {
  if (!supportedBanner()) return;
  trace("supportedBanner", size.width, size.height, position);
  initBanner(size);
  call(profile_.functions.showBanner, position, isTesting_);
}

void AdBridge::showBannerAbsolute(const AdSize& size, double x, double y) {
  if (!supportedBanner()) return;
  trace("showBannerAbsolute", size.width, size.height, x, y);
  initBanner(size);
  call(profile_.functions.showBannerAbsolute, x, y, isTesting_);
}

void AdBridge::hideBanner() {
  // Without a recorded size no banner has been set up, so there is nothing to hide.
  if (supportedBanner() && lastBannerSize_) call(profile_.functions.hideBanner);
}

void AdBridge::initBanner(const AdSize& size) {
  trace("initBanner", size.width, size.height);
  // Without keys the size is not recorded, so a later call tries again. A repeated size skips the
  // set-up; a different one runs it anew.
  if (!bannerKeys_ || size.equals(lastBannerSize_)) return;
  lastBannerSize_ = size;
  call(profile_.functions.initBanner, size.width, size.height, bannerKeys_->appId);
}

// --- Interstitial and more-apps page

void AdBridge::cacheInterstitial() {
  if (!supportedInterstitial()) return;
  trace("cacheInterstitial");
  initInterstitialOnce();
  call(profile_.functions.cacheInterstitial, isTesting_);
}

void AdBridge::showInterstitial() {
  if (!supportedInterstitial()) return;
  trace("showInterstitial");
  initInterstitialOnce();
  call(profile_.functions.showInterstitial, isTesting_);
}

bool AdBridge::isInterstitialReady() {
  // Asks the module only after the set-up has run, and does not start the set-up itself.
  return supportedInterstitial() && hasInterstitialInited_ &&
         call(profile_.functions.isInterstitialReady);
}

void AdBridge::cacheMoreApp() {
  if (!supportedMoreApp()) return;
  // The more-apps page shares the interstitial's set-up; whichever is wanted first runs it.
  initInterstitialOnce();
  call(profile_.functions.cacheMoreApp);
}

void AdBridge::showMoreApp() {
  if (!supportedMoreApp()) return;
  initInterstitialOnce();
  call(profile_.functions.showMoreApp);
}

bool AdBridge::isMoreAppReady() {
  return supportedMoreApp() && hasInterstitialInited_ && call(profile_.functions.isMoreAppReady);
}

void AdBridge::initInterstitialOnce() {
  // Sets the flag and returns its old value in one step, so the set-up runs once per bridge and
  // keys set later do not reach it.
  if (std::exchange(hasInterstitialInited_, true)) return;
  // When no keys were set, the module receives empty texts.
  const Keys keys = interstitialKeys_.value_or(Keys{});
  if (profile_.needsBothKeys) {
    call(profile_.functions.initInterstitial, keys.appId, keys.key.value_or(""));
  } else {
    call(profile_.functions.initInterstitial, keys.appId);
  }
}

// --- The module itself

void AdBridge::setFlag(const char* function, bool on) {
  if (supportDevice()) call(function, on);
}

void AdBridge::onAdHandler(const platform::AdStatus& status) {
  trace(status.code, status.level);
  // Log messages from the module end here and are not raised as events.
  if (status.code == AdEvent::onLogging) {
    if (enableTrace) Log::plain(profile_.network, "module:", status.level);
    return;
  }
  // A network that traces its calls has its status handled by the trace above; logging here too
  // would repeat it.
  if (!profile_.tracesCalls) Log::plain(status.code, status.level);

  // Listeners get a size with this event where the network has banners, and the plain text in the
  // other cases.
  if (profile_.hasBanner && status.code == AdEvent::onBannerReceive) {
    dispatchEvent({status.code, sizeIn(status.level)});
  } else {
    dispatchEvent({status.code, status.level});
  }
}

void AdBridge::dispose() {
  // Without a module supportDevice is false, which stops every later operation. The flag makes
  // instanceOf build a new bridge, which starts without keys.
  module_.reset();
  disposed_ = true;
  trace("dispose");
}

}  // namespace orvel
