// The adapter of the rewarded-video network.
#pragma once

#include <memory>
#include <string>

#include "orvel/ads/ios_brannoc/ad_base.h"
#include "orvel/events/orvel_event.h"
#include "platform/ad_modules.h"

namespace orvel {

/// The SDK loads its videos by itself, and tells what it does in status messages. The adapter
/// turns those into the four broadcasts that the video button follows.
class AdAdcolony final : public AdBase {
 public:
  static constexpr auto INTERSTITIAL_CACHE_READY = "INTERSTITIAL_CACHE_READY";
  static constexpr auto INTERSTITIAL_PLAY_START = "INTERSTITIAL_PLAY_START";
  /// A video was played to its end.
  static constexpr auto INTERSTITIAL_PLAY_FINISHED = "INTERSTITIAL_PLAY_FINISHED";
  /// The limit has been reached.
  static constexpr auto FINISH_ALL_PLAYABLE_TIMES = "FINISH_ALL_PLAYABLE_TIMES";

  /// Where the broadcasts are heard.
  static EventDispatcher<OrvelEvent>& eventDispatcher();

  explicit AdAdcolony(const AdManifest& manifest);

  void updateManifest() override;
  bool isInterstitialReady() override;
  void showInterstitial_wrap_native() override;

 private:
  void _init() override;
  void _dispose() override;
  void _showInterstitial() override;
  void showFirstReceived() override;
  AdManager& manager() const override;

  void onStatus(const platform::AdStatus& status);
  void onFinished(bool playedToEnd);
  bool hasVideo() const { return sdk_ && sdk_->isVideoAvailable(zoneId_); }
  void releaseUnlessPlaying();

  std::unique_ptr<platform::VideoAdSdk> sdk_;  ///< Null once released.
  std::string zoneId_;
  bool releaseDue_ = false;
};

}  // namespace orvel
