/*
 * Turns the video SDK's status messages into broadcasts, and passes those it does not handle to
 * the bridge on which AdBase listens. _init connects onStatus and configures the SDK; a show
 * request ends in showInterstitial_wrap_native, and onFinished later clears the playing flag. That
 * flag lives in AdIosUtil, so the banner manager sees it too. At the limit _dispose starts a
 * timer, and the SDK is freed by the timer or by the end of the video, whichever comes later.
 */
#include "orvel/ads/ios_brannoc/ad_adcolony.h"

#include <chrono>
#include <vector>

#include "orvel/ads/ios_brannoc/ad_ios_util.h"
#include "orvel/ads/model/ad_manifest.h"
#include "orvel/ads/model/ad_platform.h"
#include "orvel/model/lib_consts.h"
#include "orvel/utils/text.h"
#include "platform/services.h"

namespace orvel {
namespace {

constexpr std::chrono::seconds RELEASE_DELAY{10};

struct Channels {
  EventDispatcher<OrvelEvent> broadcasts;
  /// The SDK's status messages that bear the name of an ad event.
  EventDispatcher<AdEvent> bridge;
};

Channels& channels() { return engine::perRun<Channels>(); }

void broadcast(const char* type) { channels().broadcasts.dispatchEvent({type}); }

bool& videoIsPlaying() { return AdIosUtil::getInstance().is_banner_hide_when_show_video_ad; }

}  // namespace

EventDispatcher<OrvelEvent>& AdAdcolony::eventDispatcher() { return channels().broadcasts; }

AdAdcolony::AdAdcolony(const AdManifest& manifest)
    : AdBase(AdPlatform::ADCOLONY, manifest, channels().bridge),
      sdk_(platform::services().ads->openVideoSdk()) {}

AdManager& AdAdcolony::manager() const { return AdIosUtil_video::getInstance(); }

// The base reads the manifest first, since it would overwrite the values set here. With these
// switches off, init() does not go on to _init unless a banner is enabled, so the SDK stays
// unconfigured.
void AdAdcolony::updateManifest() {
  AdBase::updateManifest();
  if (manifest().is_show_adcolony_video_only_in_wifi && !platform::services().device->isOnWifi()) {
    ad_enable_interstitial = false;
    ad_show_interstitial_at_game_start = false;
    ad_cache_interstitial = false;
    ad_interstitial_times = 0;
  }
}

void AdAdcolony::_init() {
  const LibConsts& consts = LibConsts::get();
  const bool amazon = consts.targetsAmazon();
  const std::string appId = amazon ? ad_id1 : manifest().ad_id1_google_adcolony.value_or("");
  zoneId_ = amazon ? ad_id2 : manifest().ad_id2_google_adcolony.value_or("");
  if (sdk_->isSupported()) {
    // Connected before configure, so that a message sent during configuration is heard.
    sdk_->status.connect(*this, [this](const platform::AdStatus& status) { onStatus(status); });
    sdk_->configure(consts.app_version, appId, zoneId_);
  } else {
    log("AdColony is not supported");
  }
  AdBase::_init();
}

// --- Showing

bool AdAdcolony::isInterstitialReady() {
  const bool ready = hasVideo();
  log("hasCachedInterstitial", ready);
  return ready;
}

void AdAdcolony::_showInterstitial() {
  // Read before the show, which may change the answer. Without a video nothing plays, yet
  // AdBase::showInterstitial counts the request.
  const bool ready = hasVideo();
  showInterstitial_wrap_native();
  if (ready) log("showInterstitial success (interstitial already cached)");
}

void AdAdcolony::showInterstitial_wrap_native() {
  log("plat.showInterstitial()");
  if (hasVideo()) {
    // Set before the SDK call; showBannerAd refuses from here until onFinished clears it.
    videoIsPlaying() = true;
    AdIosUtil::getInstance().hiddenBannerAd();
    sdk_->showVideo(zoneId_);
  }
  AdBase::showInterstitial_wrap_native();
}

void AdAdcolony::showFirstReceived() {
  if (sdk_) sdk_->showVideo(zoneId_);
}

// --- Status messages

void AdAdcolony::onStatus(const platform::AdStatus& status) {
  Log::plain(status.level, status.code);
  if (status.level != "AdColony") return;

  const auto mentions = [&](const char* word) {
    return status.code.find(word) != std::string::npos;
  };
  const std::vector<std::string> parts = split(status.code, '|');
  // "AdFinished|true" is affirmed; "AdFinished|false" and a bare "AdFinished" are not.
  const bool affirmed = parts.size() >= 2 && parts[1] == "true";
  if (status.code == "AdStarted") {
    broadcast(INTERSTITIAL_PLAY_START);
  } else if (mentions("AdFinished")) {
    onFinished(affirmed);
  } else if (mentions("AdAvailabilityChange") && !mentions("V4VCReward")) {
    // A third part is needed as well: "AdAvailabilityChange|true" alone announces nothing.
    if (affirmed && parts.size() >= 3) broadcast(INTERSTITIAL_CACHE_READY);
  } else {
    channels().bridge.dispatchEvent({status.code});
  }
}

void AdAdcolony::onFinished(bool playedToEnd) {
  Log::plain(playedToEnd ? "AdFinished: Ad Play Success" : "AdFinished: Ad Play Fail");
  if (playedToEnd) {
    broadcast(INTERSTITIAL_PLAY_FINISHED);
    announceIfUsedUp();
  }
  // Cleared after a failed play too, or banners would stay blocked and the SDK would not be
  // released.
  videoIsPlaying() = false;
  // Not at once: this call came from inside the SDK that is to be destroyed.
  if (releaseDue_) after({}, [this] { releaseUnlessPlaying(); });
}

// --- Release. The last video starts as the limit is reached, and its end must still be heard.

void AdAdcolony::_dispose() {
  broadcast(FINISH_ALL_PLAYABLE_TIMES);
  after(RELEASE_DELAY, [this] {
    // If a video is still running now, the next call does nothing and this flag makes onFinished
    // release the SDK instead.
    releaseDue_ = true;
    releaseUnlessPlaying();
  });
}

void AdAdcolony::releaseUnlessPlaying() {
  // The timer and onFinished can both get here; the null check makes the second call do nothing.
  if (!sdk_ || videoIsPlaying()) return;
  sdk_->cancelAd(zoneId_);
  sdk_.reset();
}

}  // namespace orvel
