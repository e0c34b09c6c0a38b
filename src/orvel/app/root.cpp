/*
 * Brings the app up behind the splash picture, then starts promotion, the first banner and the
 * rating timer once the splash time is over. From then on it reacts to the stage's signals:
 * leaving mutes the sound and notes the time, and coming back restores the sound and may show an
 * interstitial.
 */
#include "orvel/app/root.h"

#include "engine/engine.h"
#include "orvel/ads/ios_brannoc/ad_ios_util.h"
#include "orvel/ads/model/ad_manifest.h"
#include "orvel/controller/manager/keyboard_manager.h"
#include "orvel/model/lib_consts.h"
#include "orvel/model/native/flurry/game_flurry.h"
#include "orvel/movie_monitor.h"
#include "orvel/utils/delay.h"
#include "orvel/utils/device_util.h"
#include "orvel/utils/log.h"
#include "orvel/utils/mobile.h"
#include "orvel/utils/rate_util.h"
#include "orvel/utils/share_util.h"
#include "platform/services.h"

namespace orvel {
namespace {

using engine::Engine;

constexpr int RATING_DELAY_MS = 6000;

void readDeviceFacts() {
  LibConsts& consts = LibConsts::get();
  consts.isIOS = Mobile::isIOS();
  const std::string& os = platform::services().device->facts().os;
  Log::traced("os", os);
  // Where the text does not parse as an iOS description, both version fields stay as they were.
  // `isIOS7` means 7 or later, so 8 sets it too.
  if (const auto ios = IosDescription::parse(os)) {
    consts.os_version = ios->version;
    consts.isIOS7 = ios->majorVersion() >= 7;
    Log::traced("os_version", consts.os_version, "isIOS7", consts.isIOS7);
  }
}

}  // namespace

Root::Root() {
  LibConsts::get().root = this;
  readDeviceFacts();
  manifest.initialize();
  splash = &make(Splash);
  initialize();
  GameFlurry::startSession();
}

Root::~Root() { LibConsts::get().root = nullptr; }

void Root::initialize() {
  const LibConsts& consts = LibConsts::get();
  ShareUtil::init();
  KeyboardManager::getInstance().initialize();
  RateUtil::init();
  // The lambdas call virtual methods, so a derived class's override runs once the object is fully
  // constructed.
  consts.stage->activated.connect(*this, [this] { onActivate(); });
  consts.stage->deactivated.connect(*this, [this] { onDeactivate(); });
  platform::services().application->useAmbientAudio();
  Delay::doIt(consts.SPLASH_TIME, [this] { removeSplash(); });
}

void Root::removeSplash() {
  // The member is cleared before the view is removed, so nothing that runs during the removal
  // finds a stale pointer.
  if (splash != nullptr) std::exchange(splash, nullptr)->remove();
  if (Mobile::isIOS() && LibConsts::get().isDebug) m = &make<MovieMonitor>();

  const AdManifest& settings = *LibConsts::get().manifest;
  if (settings.is_show_promotion_on_start) manifest.tryPromotion();
  if (settings.is_show_banner_on_game_view) ManifestUtil_IOS::showFirstBanner();
  Delay::doIt(RATING_DELAY_MS, RateUtil::onAppActivate);
}

void Root::onDeactivate() {
  Log::traced("onDeactivate");
  LibConsts::get().isActvated = false;
  m_lastDeactiveTime = Engine::clock().milliseconds();
  Engine::mixer().setGlobalVolume(0);
}

void Root::onActivate() {
  Log::traced("onActivate");
  LibConsts::get().isActvated = true;
  const std::int64_t now = Engine::clock().milliseconds();
  // Without a noted absence the difference is 0. Leaving at 10000 and returning at 25000 counts as
  // 15000 ms away.
  if (now - m_lastDeactiveTime.value_or(now) >=
      LibConsts::INTERVAL_FULLSCREEN_BETWEEN_ACTIVATTE_DEACTIVATE) {
    // Forgetting the time keeps a second activation, with no departure between, from counting the
    // same absence again.
    m_lastDeactiveTime.reset();
    AdIosUtil::getInstance().showInterstitialAd();
  }
  platform::services().application->keepAwake();
  Engine::mixer().setGlobalVolume(1);
}

}  // namespace orvel
