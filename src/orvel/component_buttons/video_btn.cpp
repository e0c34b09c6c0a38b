/*
 * Shows a button when AdAdcolony reports a loaded video, plays that video on a tap, and opens the
 * walkthrough after it, as far as the manifest's switches allow. The broadcasts drive its
 * visibility, while a tap goes to the video manager.
 */
#include "orvel/component_buttons/video_btn.h"

#include "orvel/ads/ios_brannoc/ad_adcolony.h"
#include "orvel/ads/ios_brannoc/ad_ios_util.h"
#include "orvel/ads/model/ad_manifest.h"
#include "orvel/ads/model/ad_platform.h"
#include "orvel/model/lib_consts.h"
#include "orvel/utils/share_util.h"

namespace orvel {
namespace {

/// The adapter that broadcasts is made from the manifest, so there is one by then.
const AdManifest& manifest() { return *LibConsts::get().manifest; }

}  // namespace

VideoBtn::VideoBtn() : View("VideoBtn") {
  hide();
  onTap([] { playVideo(); });
  auto& broadcasts = AdAdcolony::eventDispatcher();
  broadcasts.addEventListener(AdAdcolony::INTERSTITIAL_CACHE_READY, *this,
                              [this] { onCacheReady(); });
  broadcasts.addEventListener(AdAdcolony::INTERSTITIAL_PLAY_FINISHED, *this,
                              [this] { onPlayFinished(); });
  broadcasts.addEventListener(AdAdcolony::FINISH_ALL_PLAYABLE_TIMES, *this,
                              [this] { onFinishAllPlayableTimes(); });
}

void VideoBtn::onCacheReady() {
  if (manifest().is_show_adcolony_video_icon_when_video_loaded && is_visible_able_) show();
}

// The two walkthrough switches exclude each other: when both are on, the default one wins and the
// other is not looked at.
void VideoBtn::onPlayFinished() {
  const AdManifest& settings = manifest();
  if (settings.is_hide_adcolony_video_icon_when_video_played_once) hide();
  if (settings.is_show_walkthrough_after_adcolony_video_finish_by_default) {
    ShareUtil::showWalkthrough();
  } else if (settings.is_show_walkthrough_after_adcolony_video_finish_by_dialog_choose) {
    ShareUtil::walkthrough_ignore_rate();
  }
}

void VideoBtn::onFinishAllPlayableTimes() {
  if (!manifest().is_hide_adcolony_video_icon_when_video_finish_all_times) return;
  hide();
  // Nothing sets this back, so a later cache-ready broadcast cannot show this button again.
  is_visible_able_ = false;
}

void VideoBtn::playVideo() {
  AdManager& videos = AdIosUtil_video::getInstance();
  AdBase* adapter = videos.getAdPlatformByName(AdPlatform::ADCOLONY);
  // The adapter is null once the network has left the rotation. If any of the three tests fails,
  // the tap does nothing.
  if (adapter != nullptr && adapter->isInterstitialAvariable() && adapter->isInterstitialReady()) {
    videos.showInterstitialByAdType(AdPlatform::ADCOLONY);
  }
}

}  // namespace orvel
