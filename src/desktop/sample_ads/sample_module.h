// The sample of a banner and interstitial network's native module.
#pragma once

#include <optional>
#include <string>

#include "desktop/sample_ads/ad_views.h"
#include "orvel/ads/ios_brannoc/ad_size.h"
#include "platform/ad_modules.h"

namespace desktop {

/// Logs the name of every function that is called; the arguments hold keys, and stay out of the
/// log. An interstitial takes half a second to load, and there is never a more-apps page.
class SampleModule final : public platform::AdModule, engine::Owner {
 public:
  SampleModule(std::string network, engine::View& bannerLayer, engine::View& fullScreenLayer);
  ~SampleModule() override;

  bool call(const std::string& function, const nlohmann::json& arguments) override;

 private:
  std::string operationOf(std::string function) const;
  void report(const char* code, const std::string& level = {});

  SampleBanner* showBanner();
  void hideBanner();
  void cacheInterstitial();
  void showInterstitial();

  std::string network_;
  engine::View& bannerLayer_;
  engine::View& fullScreenLayer_;
  std::optional<orvel::AdSize> bannerSize_;
  engine::Ref<SampleBanner> banner_;
  engine::Ref<FullScreenAd> interstitial_;
  engine::Connection loading_;
  bool loaded_ = false;
};

}  // namespace desktop
