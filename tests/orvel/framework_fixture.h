// The framework under a bare document object, with a promotion server on loopback.
#pragma once

#include <nlohmann/json.hpp>

#include "desktop/devices.h"
#include "desktop/host_fixture.h"
#include "desktop/loopback_server.h"
#include "engine/text_field.h"
#include "orvel/ads/model/ad_manifest.h"
#include "orvel/app/root.h"
#include "orvel/model/game_urls.h"
#include "orvel/model/lib_consts.h"
#include "orvel/my_statistics.h"
#include "orvel/utils/share_util.h"

namespace orvel::test {

using namespace std::chrono_literals;
using desktop::test::Lines;
using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class FrameworkFixture : public desktop::test::HostFixture {
 protected:
  static constexpr auto STORE = "framework";
  static constexpr auto SPLASH_TIME = 5s;

  FrameworkFixture() {
    settings.device = "android";
    settings.server = server.url();
  }
  ~FrameworkFixture() override { host.reset(); }

  /// Sets what the server answers to the manifest request of every platform and language.
  void serveManifest(const desktop::test::LoopbackServer::Reply& reply) {
    for (const std::string app : {"android/config/air.app", "ios/config/1234"}) {
      server.serve("/public/project/" + app + ".manifest.json", reply);
      server.serve("/public/project/" + app + "_china.manifest.json", reply);
    }
  }

  /// Starts a run. Its manifest request stays open until `host->finishRequests()`.
  void launch() {
    startHost();
    if (ads != nullptr) platform::services().ads = ads;
    if (!os.empty()) pretendOs(os);

    LibConsts& consts = LibConsts::get();
    consts.SHARED_OBJECT_NAME = STORE;
    consts.targetAppStore = storeTarget;
    consts.statistics = std::make_unique<MyStatistics>();
    consts.statistics->initialize();
    consts.APP_NAME_EN = "EN";
    consts.APP_NAME_CN = "CN";
    consts.APP_NAME_TW = "TW";
    consts.APP_NAME_RU = "RU";
    consts.APP_NAME_IT = "IT";
    consts.FLURRY_API_KEY_ANDROID = "ANDROIDKEY";
    consts.SCALE_Y_DEFAULT = 0.9;
    consts.SPLASH_TIME = SPLASH_TIME / 1ms;
    GameURLs::get() = {.PLAY_APP_ID = "air.app", .APPLE_APP_ID = "1234"};
    ShareUtil::setVideoIds({"one", "two", "three"});
    host->launch<Root>();
  }

  /// Starts a run in which the server has answered with `answer`; the splash still shows.
  void launchWith(const json& answer = json::object()) {
    serveManifest({answer.dump()});
    launch();
    host->finishRequests();
  }

  void pretendOs(const std::string& description) {
    platform::DeviceFacts facts = desktop::deviceFacts(settings.device, settings.language);
    facts.os = description;
    platform::services().device = &device_.emplace(facts, settings.wifi);
  }

  static Root& root() { return *LibConsts::get().root; }
  static AdManifest& manifest() { return *LibConsts::get().manifest; }
  static json& stored() { return platform::services().stores->open(STORE).data(); }

  /// The caption of the banner that shows, such as "admob banner, 468 x 60"; empty for none.
  static std::string banner() {
    const engine::View* view = stage().overlay().find("ads/SampleBanner/SampleBannerContent");
    return view != nullptr ? view->textField("caption").text() : "";
  }

  /// The network whose interstitial shows; empty for none.
  static std::string interstitial() {
    const engine::View* view = stage().overlay().find("ads/SampleInterstitial");
    return view != nullptr ? view->textField("network").text() : "";
  }

  desktop::test::LoopbackServer server;
  std::string storeTarget = "google";
  std::string os;                      ///< When set, replaces the device's description.
  platform::AdModules* ads = nullptr;  ///< When set, replaces the sample modules.

 private:
  std::optional<desktop::HostDevice> device_;
};

}  // namespace orvel::test
