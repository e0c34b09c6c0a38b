// The app's two ad managers: one for banners and interstitials, one for the rewarded video.
#pragma once

#include "engine/engine.h"
#include "orvel/ads/ios_brannoc/ad_manager.h"

namespace orvel {

class AdIosUtil final : public AdManager {
 public:
  static AdIosUtil& getInstance() { return engine::perRun<AdIosUtil>(); }

  AdIosUtil() : AdManager("Ios AdManager") {}

  /// True while a rewarded video plays; no banner is shown meanwhile.
  bool is_banner_hide_when_show_video_ad = false;

 private:
  std::unique_ptr<AdBase> makeAdapter(const std::string& network,
                                      const AdManifest& manifest) const override;
};

class AdIosUtil_video final : public AdManager {
 public:
  static AdIosUtil_video& getInstance() { return engine::perRun<AdIosUtil_video>(); }

  AdIosUtil_video() : AdManager("Ios Video AdManager") {}

 private:
  std::unique_ptr<AdBase> makeAdapter(const std::string& network,
                                      const AdManifest& manifest) const override;
};

}  // namespace orvel
