// Banners, interstitials and the rewarded video, from the managers down to the modules.
#include <map>

#include "orvel/ads/ios_brannoc/ad_ios_util.h"
#include "orvel/component_buttons/video_btn.h"
#include "orvel/framework_fixture.h"
#include "orvel/native/ad/admob/admob.h"
#include "orvel/native/ad/chartboost/chartboost.h"

namespace orvel::test {
namespace {

AdIosUtil& manager() { return AdIosUtil::getInstance(); }

// --- Through the sample modules

class SampleAdsTest : public FrameworkFixture {
 protected:
  /// Gives a load time to arrive, closes what shows and names its network.
  static std::string watch() {
    wait(1s);
    // Read before the tap, as closing takes the interstitial away. The wait before it lets a load
    // arrive, and the one after the close serves the next load; an empty name means that nothing
    // showed.
    std::string network = interstitial();
    if (!network.empty()) tap(stage().overlay().child("ads/SampleInterstitial/close"));
    wait(1s);
    return network;
  }

  static Lines watchRequests(int count) {
    Lines networks;
    for (int request = 0; request < count; ++request) {
      manager().showInterstitialAd();
      networks.push_back(watch());
    }
    return networks;
  }
};

TEST_F(SampleAdsTest, InterstitialsRotateUntilEachNetworkReachesItsLimit) {
  launchWith({{"ad_interstitial_times_chartboost", 3}});
  // The networks take turns while both have shows left. Chartboost has its 3 from the manifest and
  // admob drops out after 2, so the fourth and fifth requests both go to chartboost.
  EXPECT_THAT(watchRequests(5),
              ElementsAre("admob", "chartboost", "admob", "chartboost", "chartboost"));
  EXPECT_THAT(logLinesWith("所有全屏广告名额已经用完!"), IsEmpty());
  // The sixth request is the first that finds no network left; the log line says that all
  // full-screen ads are used up. The banner requested next shows that these limits do not touch
  // banners.
  EXPECT_THAT(watchRequests(1), ElementsAre(""));
  EXPECT_THAT(logLinesWith("所有全屏广告名额已经用完!"), SizeIs(1));

  manager().showBannerAd();
  EXPECT_THAT(banner(), HasSubstr("admob"));
}

TEST_F(SampleAdsTest, AnEmptySlotFallsBackToTheFirstNetwork) {
  // The limit of 9 keeps admob available for all four requests; with the 2 that it has in the
  // rotation test, it would be gone after the second.
  launchWith({{"ad_interstitial_ration_chartboost", 5}, {"ad_interstitial_times_admob", 9}});
  EXPECT_THAT(watchRequests(4), ElementsAre("admob", "admob", "chartboost", "admob"));
}

TEST_F(SampleAdsTest, InChinaTheOneRequestToBaiduIsShownAlthoughItUsedTheNetworkUp) {
  settings.language = "zh-CN";
  launchWith({{"is_show_interstitial_on_start", true}});
  // The request made at the start has already struck baidu from the list while its interstitial is
  // still loading; it must show all the same.
  EXPECT_THAT(manager().adInterstitialList(), IsEmpty());
  wait(1s);
  EXPECT_EQ(interstitial(), "baidu");

  host->key(engine::Key::Back);
  EXPECT_EQ(interstitial() + alertTitle(), "");
  manager().showInterstitialByAdTypeAndFailTimes(1);
  EXPECT_THAT(
      log,
      Contains("[Ios AdManager]\tshowInterstitialByAdType 指定的 chartboost 无法显示插屏广告 "));
}

TEST_F(SampleAdsTest, CountsAskOnlyAtMultiplesOfTheirFrequency) {
  // 3 is no multiple of 2, and 4 is. A frequency of 0 has to refuse rather than divide by zero; at
  // 1, set below in the running manifest, a count of 1 passes.
  launchWith({{"interstitial_frequency", 2}, {"interstitial_frequency_gameFail", 0}});
  EXPECT_FALSE(manager().showInterstitialAdByWinTimes(3));
  EXPECT_FALSE(manager().showInterstitialByAdTypeAndFailTimes(1));
  EXPECT_EQ(watch(), "");
  EXPECT_TRUE(manager().showInterstitialAdByWinTimes(4));
  EXPECT_EQ(watch(), "admob");

  manifest().interstitial_frequency_gameFail = 1;
  EXPECT_TRUE(manager().showInterstitialByAdTypeAndFailTimes(1));
  EXPECT_EQ(watch(), "chartboost");
}

TEST_F(SampleAdsTest, TheBannerSizeFollowsDeviceNetworkAndManifest) {
  struct Case {
    const char* device;
    const char* language;
    json manifest;
    const char* banner;
  };
  // Android goes by is_landscape, and the iPhone stays at 320 x 50 with either scale flag. The
  // iPad gets a width of 1024 or, with is_landscape off, 769; baidu on that same iPad has 728, so
  // the network matters too.
  for (const Case& sample : {
           Case{"android", "en", {{"is_landscape", true}}, "admob banner, 468 x 60"},
           Case{"android", "en", {{"is_landscape", false}}, "admob banner, 320 x 50"},
           Case{"iphone", "en", {{"is_scale_y_large_banner", false}}, "admob banner, 320 x 50"},
           Case{"iphone", "en", {{"is_scale_y_small_banner", true}}, "admob banner, 320 x 50"},
           Case{"ipad", "en", {{"is_scale_y_small_banner", true}}, "admob banner, 1024 x 90"},
           Case{"ipad", "en", {{"is_landscape", false}}, "admob banner, 769 x 90"},
           Case{"ipad", "zh-CN", {{"is_landscape", false}}, "baidu banner, 728 x 90"},
       }) {
    settings.device = sample.device;
    settings.language = sample.language;
    launchWith(sample.manifest);
    manager().showBannerAd(true);
    ASSERT_EQ(banner(), sample.banner) << sample.device << sample.manifest;
    const engine::Rect area = stage().overlay().child("ads/SampleBanner").stageBounds();
    EXPECT_DOUBLE_EQ(area.center().x, 480);
    EXPECT_DOUBLE_EQ(area.bottom(), 540);
    // The store keeps the manifest between runs. Unless it is erased and flushed, a flag such as
    // is_landscape from one case could still apply in the next.
    stored().erase("game_ad_manifest");
    platform::services().stores->open(STORE).flush();
  }
}

TEST_F(SampleAdsTest, EachBannerNetworkIsDrawnInProportionToItsWeight) {
  // Inmobi's share is its weight over the sum: 1 of 4 gives 250 in 1000, and 1 of 2 gives 500.
  // Independent draws have a standard deviation of about 14 and 16 here, so a margin of 60 is
  // rarely missed by chance.
  for (const auto& [admob, inmobi, share] : {std::tuple{3, 1, 250}, {1, 1, 500}}) {
    launchWith({{"ad_banner_ration_admob", admob},
                {"ad_enable_banner_inmobi", true},
                {"ad_banner_ration_inmobi", inmobi}});
    int drawn = 0;
    for (int request = 0; request < 1000; ++request) {
      manager().showBannerAd();
      drawn += banner().starts_with("inmobi") ? 1 : 0;
    }
    EXPECT_NEAR(drawn, share, 60) << admob << " to " << inmobi;
    EXPECT_THAT(stage().overlay().child("ads/SampleBanner").parent()->children(), SizeIs(1));
  }
}

class VideoTest : public FrameworkFixture {
 protected:
  /// Waits until the splash is gone and a video has loaded.
  void launchWithVideos(json answer = json::object()) {
    for (const char* key :
         {"ad_enable_interstitial_adcolony", "is_show_adcolony_video_icon_when_video_loaded",
          "is_show_banner_on_game_view"}) {
      answer[key] = true;
    }
    // emplace() leaves a limit that the test has given and adds 2 where there is none; the three
    // keys above are set whatever the test passed.
    answer.emplace("ad_interstitial_times_adcolony", 2);
    launchWith(answer);
    button = &root().make<VideoBtn>();
    button->moveTo({100, 100});
    wait(SPLASH_TIME);
  }

  static engine::View* video() { return stage().overlay().find("ads/SampleVideo"); }

  VideoBtn* button = nullptr;
};

TEST_F(VideoTest, EachVideoUpToTheLimitOpensTheWalkthroughLastAskedFor) {
  launchWithVideos({{"is_show_walkthrough_after_adcolony_video_finish_by_default", true}});
  tap(*button);
  ASSERT_NE(video(), nullptr);
  manager().showBannerAd();
  EXPECT_EQ(banner(), "");
  wait(7s);
  EXPECT_THAT(takeLinks(), ElementsAre("https://www.youtube.com/watch?v=one"));

  ShareUtil::walkthrough(3);
  // Asking for walkthrough 3 opens its link at once. That link is taken away here, so that the one
  // found later can come just from the second video.
  takeLinks();
  tap(*button);
  EXPECT_FALSE(button->visible());
  // Two videos are the limit, so even a minute must not bring the button back. The banner kept off
  // during the first video shows again by now without a new request from the test.
  wait(1min);
  EXPECT_THAT(takeLinks(), ElementsAre("https://www.youtube.com/watch?v=three"));
  EXPECT_EQ(stored()["game_cur_hints"], 15);
  EXPECT_FALSE(button->visible());
  EXPECT_NE(banner(), "");
}

TEST_F(VideoTest, OnlyAFinishedVideoOffersTheWalkthrough) {
  launchWithVideos({{"is_show_walkthrough_after_adcolony_video_finish_by_dialog_choose", true},
                    {"is_hide_adcolony_video_icon_when_video_played_once", true},
                    {"ad_interstitial_times_adcolony", 9}});
  tap(*button);
  // Closed early, the video counts neither as finished nor as the one play after which the button
  // hides, so the button can be tapped again.
  tap(video()->child("close"));
  wait(7s);
  EXPECT_EQ(alertTitle(), "");

  tap(*button);
  wait(5.5s);
  EXPECT_FALSE(button->visible());
  EXPECT_EQ(alertTitle(), "Walkthrough");
  host->answer(0);
  EXPECT_THAT(takeLinks(), ElementsAre("https://www.youtube.com/watch?v=one"));
  EXPECT_EQ(stored()["game_cur_hints"], -999);
  wait(1s);
  EXPECT_TRUE(button->visible());
}

TEST_F(VideoTest, WithoutWifiThereIsNoVideoUnlessTheManifestAllowsIt) {
  settings.wifi = false;
  for (const bool onlyOnWifi : {true, false}) {
    launchWithVideos({{"is_show_adcolony_video_only_in_wifi", onlyOnWifi}});
    EXPECT_EQ(button->visible(), !onlyOnWifi);
  }
}

// --- Through modules that note every call and say only what the test tells them to

class ScriptedModules final : public platform::AdModules {
 public:
  Lines calls;

  Lines takeCalls() { return std::exchange(calls, {}); }
  void report(const std::string& network, const std::string& code, const std::string& level = {}) {
    signals_.at(network)->emit({code, level});
  }

  std::unique_ptr<platform::AdModule> open(const std::string& network) override {
    return make<Module>(network);
  }
  std::unique_ptr<platform::VideoAdSdk> openVideoSdk() override { return make<Sdk>("video"); }

 private:
  struct Module final : platform::AdModule {
    Lines* calls = nullptr;
    bool call(const std::string& function, const json& arguments) override {
      calls->push_back(function + arguments.dump());
      // Every function answers false, so a module asked whether its interstitial is ready says no,
      // and the caller has to load again.
      return false;
    }
  };

  struct Sdk final : platform::VideoAdSdk {
    Lines* calls = nullptr;
    bool isSupported() const override { return true; }
    bool isVideoAvailable(const std::string&) const override { return true; }
    void configure(const std::string& version, const std::string& app,
                   const std::string& zone) override {
      calls->push_back(joined(" ", "configure", version, app, zone));
    }
    void showVideo(const std::string& zone) override { calls->push_back("showVideo " + zone); }
    void cancelAd(const std::string& zone) override { calls->push_back("cancelAd " + zone); }
  };

  template <class T>
  std::unique_ptr<T> make(const std::string& name) {
    auto made = std::make_unique<T>();
    made->calls = &calls;
    // Points into the module that the caller owns: report() may be used while that module lives,
    // and a second one of the same name takes over its place.
    signals_[name] = &made->status;
    return made;
  }

  std::map<std::string, engine::Signal<const platform::AdStatus&>*> signals_;
};

class ScriptedAdsTest : public VideoTest {
 protected:
  ScriptedAdsTest() { ads = &modules; }

  void fail(const std::string& network, int times) {
    while (times-- > 0) modules.report(network, "onInterstitialFailedReceive");
  }

  ScriptedModules modules;
};

TEST_F(ScriptedAdsTest, EachModuleIsSetUpOnceWithItsOwnFunctionsAndKeys) {
  storeTarget = "amazon";
  launchWith({{"ad_id1_admob", nullptr},
              {"ad_id2_admob", "a2"},
              {"ad_id1_amazon_chartboost", "c1"},
              {"ad_id2_amazon_chartboost", "c2"},
              {"ad_enable_interstitial_inmobi", true},
              {"ad_id1_inmobi", "i1"}});
  manager().hiddenBannerAd();
  for (const char* network : {"admob", "chartboost", "inmobi", "chartboost"})
    manager().showInterstitialByAdType(network);
  // Admob's first key is null, so a2 is passed alone. Chartboost's keys carry the store name
  // amazon, inmobi's does not, and chartboost is set up once though it is asked for twice.
  EXPECT_THAT(
      modules.takeCalls(),
      ElementsAre(R"(admobInitInterstitial["a2"])", R"(admobCacheInterstitial[""])",
                  R"(initInterstitial["c1","c2"])", R"(cacheInterstitial[""])",
                  R"(inmobiInitInterstitial["i1"])", R"(inmobiCacheInterstitial[""])",
                  "isInterstitialReady[]", "isInterstitialReady[]", R"(cacheInterstitial[""])"));

  manager().showBannerAd();
  manager().showBannerAd();
  manifest().is_scale_y_small_banner = true;
  manager().showBannerAd();
  manager().hiddenBannerAd();
  EXPECT_THAT(modules.takeCalls(),
              ElementsAre(R"(admobInitBanner[468,60,"a2"])", R"(admobShowBanner[8,""])",
                          R"(admobShowBanner[8,""])", R"(admobInitBanner[320,50,"a2"])",
                          R"(admobShowBanner[8,""])", "admobHideBanner[]"));
}

TEST_F(ScriptedAdsTest, AFailedLoadMovesOnAndFiveInARowSwitchTheNetworkOff) {
  launchWith();
  fail("admob", 1);
  EXPECT_THAT(modules.takeCalls(), Contains(R"(cacheInterstitial[""])"));

  fail("admob", 3);
  // Four failures, a load, then four more: the load sets the count back, or the fifth of these
  // eight would have switched admob off. The failure after them is the fifth in a row.
  modules.report("admob", "onInterstitialReceive");
  fail("admob", 4);
  EXPECT_NE(manager().getAdPlatformByName("admob"), nullptr);
  fail("admob", 1);
  EXPECT_EQ(manager().getAdPlatformByName("admob"), nullptr);

  // The last network neither retries nor, with its limit of 999, gives up.
  modules.takeCalls();
  fail("chartboost", 10);
  EXPECT_THAT(modules.takeCalls(), IsEmpty());
  EXPECT_NE(manager().getAdPlatformByName("chartboost"), nullptr);
}

TEST_F(ScriptedAdsTest, ABridgeRaisesItsModulesMessagesUntilItIsDisposed) {
  launch();
  Admob& bridge = Admob::getInstance();
  std::vector<decltype(AdEvent::data)> heard;
  for (const char* type : {"onBannerReceive", "LOGGING", "unheardOf"}) {
    bridge.addEventListener(type, root(),
                            [&](const AdEvent& event) { heard.push_back(event.data); });
    // The same text is heard as an AdSize for the banner message and as plain text for LOGGING.
    // The unknown type raises nothing, so three reports give two entries.
    modules.report("admob", type, "468_60");
  }
  EXPECT_TRUE((heard == decltype(heard){AdSize{468, 60}, "468_60"}));

  bridge.dispose();
  bridge.cacheInterstitial();
  EXPECT_THAT(modules.calls, IsEmpty());
  EXPECT_TRUE(Admob::getInstance().supportDevice());
}

TEST_F(ScriptedAdsTest, ChartboostRefusesIosBelowSix) {
  settings.device = "iphone";
  // The word beta gives no version to compare and passes as supported. The 4 in iPhone4,1 must not
  // be taken for the version, or that case would be refused.
  for (const auto& [version, supported] :
       {std::pair{"5.1.1", false}, {"6.0", true}, {"beta", true}}) {
    os = joined(" ", "iPhone OS", version, "iPhone4,1");
    launch();
    EXPECT_EQ(Chartboost::getInstance().supportDevice(), supported) << version;
    EXPECT_TRUE(Admob::getInstance().supportDevice());
  }
}

TEST_F(ScriptedAdsTest, TheVideoSdkIsHeardExactlyAndReleasedOnlyAfterTheLastVideo) {
  launchWithVideos({{"ad_interstitial_times_adcolony", 1},
                    {"ad_id1_google_adcolony", "app"},
                    {"ad_id2_google_adcolony", "zone"},
                    {"ad_enable_banner_admob", false},
                    {"is_show_walkthrough_after_adcolony_video_finish_by_default", true}});
  modules.report("video", "AdAvailabilityChange|true|zone", "Other");
  // Reports that nearly match must change nothing: the zone is missing, the flag is false, other
  // text comes before the name, or the video's result is missing. The report above has the right
  // code but the wrong level.
  for (const char* code : {"AdAvailabilityChange|true", "AdAvailabilityChange|false|zone",
                           "V4VCReward AdAvailabilityChange|true|zone", "AdFinished"}) {
    modules.report("video", code, "AdColony");
  }
  EXPECT_FALSE(button->visible());
  EXPECT_THAT(takeLinks(), IsEmpty());

  modules.report("video", "AdAvailabilityChange|true|zone", "AdColony");
  tap(*button);
  wait(30s);
  // Half a minute without a report does not end the video: cancelAd is absent here and follows
  // after AdFinished, as the limit of 1 makes this the last video.
  EXPECT_THAT(modules.takeCalls(), ElementsAre("configure 1.0.0 app zone", "showVideo zone"));

  modules.report("video", "AdFinished|true", "AdColony");
  wait(20ms);
  EXPECT_THAT(takeLinks(), SizeIs(1));
  EXPECT_THAT(modules.takeCalls(), ElementsAre("cancelAd zone"));
}

}  // namespace
}  // namespace orvel::test
