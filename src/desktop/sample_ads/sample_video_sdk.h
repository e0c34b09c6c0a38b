// The sample of the rewarded-video network's SDK.
#pragma once

#include <string>

#include "desktop/sample_ads/ad_views.h"
#include "platform/ad_modules.h"

namespace desktop {

/// A video takes a second to load and five to play. One that is closed early earns no reward.
class SampleVideoSdk final : public platform::VideoAdSdk, engine::Owner {
 public:
  SampleVideoSdk(bool supported, engine::View& layer) : supported_(supported), layer_(layer) {}
  ~SampleVideoSdk() override;

  bool isSupported() const override { return supported_; }
  void configure(const std::string& appVersion, const std::string& appId,
                 const std::string& zoneId) override;
  bool isVideoAvailable(const std::string& zoneId) const override {
    return loaded_ && zoneId == zoneId_;
  }
  void showVideo(const std::string& zoneId) override;
  void cancelAd(const std::string& zoneId) override;

 private:
  void load();
  void finish(bool playedToEnd);
  void report(const std::string& code);

  bool supported_;
  engine::View& layer_;
  std::string zoneId_;
  engine::Ref<FullScreenAd> video_;
  bool loaded_ = false;
};

}  // namespace desktop
