/*
 * Runs the sample video through a repeating cycle. Configuring starts a load, which makes the zone
 * available; showing uses that up, and the end of the video, watched or closed, reports the
 * outcome and starts the next load. Results travel as text codes with fields parted by bars.
 */
#include "desktop/sample_ads/sample_video_sdk.h"

#include "orvel/ads/model/ad_platform.h"
#include "orvel/utils/log.h"

namespace desktop {
namespace {

constexpr engine::Seconds LOAD_TIME{1};
constexpr engine::Seconds PLAY_TIME{5};

void logCall(const char* function) { orvel::Log::plain("Sample video SDK:", function); }

}  // namespace

SampleVideoSdk::~SampleVideoSdk() {
  if (video_) video_->remove();
}

void SampleVideoSdk::configure(const std::string& /*appVersion*/, const std::string& /*appId*/,
                               const std::string& zoneId) {
  logCall("configure");
  zoneId_ = zoneId;
  load();
}

void SampleVideoSdk::showVideo(const std::string& zoneId) {
  logCall("showVideo");
  if (!isVideoAvailable(zoneId)) return;
  loaded_ = false;
  video_ = layer_.make<FullScreenAd>("SampleVideo", orvel::AdPlatform::ADCOLONY,
                                     [this] { finish(false); });
  engine::View& progress = video_->child("progress");
  // The bar starts with no width and grows evenly: after 2.5 of the 5 seconds it is half full.
  progress.setScale(0, 1);
  video_->animate(
      PLAY_TIME, engine::Ease::Linear, [&progress](double part) { progress.setScale(part, 1); },
      [this] {
        // remove() skips the close callback, which would otherwise report the same video as
        // unfinished too.
        video_->remove();
        finish(true);
      });
  report("AdStarted");
  report("AdAvailabilityChange|false|" + zoneId_);
}

void SampleVideoSdk::cancelAd(const std::string& /*zoneId*/) {
  logCall("cancelAd");
  // Closes whichever video is up, whatever the zone, and so reports it as not finished.
  if (video_) video_->close();
}

void SampleVideoSdk::load() {
  after(LOAD_TIME, [this] {
    loaded_ = true;
    report("AdAvailabilityChange|true|" + zoneId_);
  });
}

void SampleVideoSdk::finish(bool playedToEnd) {
  report(playedToEnd ? "AdFinished|true" : "AdFinished|false");
  load();
}

void SampleVideoSdk::report(const std::string& code) {
  after({}, [this, code] { status.emit({code, "AdColony"}); });
}

}  // namespace desktop
