// The ad manifest on its way from the server, through the cache, to the first banner.
#include "orvel/ads/ios_brannoc/ad_ios_util.h"
#include "orvel/framework_fixture.h"
#include "orvel/utils/dispatcher.h"
#include "orvel/utils/local_store_util.h"
#include "orvel/utils/reflect_util.h"

namespace orvel::test {
namespace {

// The store key that holds the text of the last good answer.
constexpr auto CACHE = "game_ad_manifest";
constexpr auto BANNER = "admob banner, 468 x 60";

class ManifestTest : public FrameworkFixture {
 protected:
  const json bannerAndPromotion{{"is_show_banner_on_game_view", true},
                                {"is_show_promotion_on_start", true}};
};

TEST_F(ManifestTest, ChinaHasItsOwnDefaultsForFifteenOfTheSettings) {
  // The comma runs the launch first, so the list is read from the manifest of that launch.
  // launch() leaves the server's answer outstanding, so these are the defaults.
  const json usual = (launch(), ReflectUtil::getPropertyList(manifest()));
  settings.language = "zh-CN";
  const json china = (launch(), ReflectUtil::getPropertyList(manifest()));

  EXPECT_THAT(usual, SizeIs(105));
  // The diff has one entry for each value that differs, so its size counts the settings.
  EXPECT_THAT(json::diff(usual, china), SizeIs(15));
  EXPECT_EQ(china["ad_banner_ration_baidu"], 900);
}

TEST_F(ManifestTest, TheAddressFollowsPlatformLanguageAndCachedCopy) {
  launchWith();
  settings.language = "zh-CN";
  launchWith();
  settings.device = "ipad";
  // This request still goes to the usual address. The new manifest_url arrives with the answer, is
  // cached, and moves only the request of the following launch.
  launchWith({{"manifest_url", server.url("/moved/")}});
  // Traditional Chinese gets the plain file name; the _china one goes with zh-CN.
  settings.language = "zh-TW";
  launchWith();
  EXPECT_THAT(server.requests(),
              ElementsAre("/public/project/android/config/air.app.manifest.json",
                          "/public/project/android/config/air.app_china.manifest.json",
                          "/public/project/ios/config/1234_china.manifest.json",
                          "/moved/ios/config/1234.manifest.json"));
}

TEST_F(ManifestTest, ValuesAreConvertedToTheTypeOfTheirSetting) {
  launch();
  // Text counts as true even when it reads "false", and so does an empty array. Numbers lose their
  // fraction toward zero, and text that is not wholly a number gives 0. Whole numbers wrap at 32
  // bits: 4294967298 - 4294967296 = 2, and 2147483648 becomes -2147483648. A text setting keeps
  // null as null.
  for (const auto& [key, given, taken] :
       std::vector<std::tuple<std::string, json, json>>{{"is_landscape", "false", true},
                                                        {"is_landscape", 0, false},
                                                        {"is_landscape", json::array(), true},
                                                        {"is_landscape", "", false},
                                                        {"hints_share", -2.7, -2},
                                                        {"hints_share", " 12 ", 12},
                                                        {"hints_share", "12abc", 0},
                                                        {"hints_share", true, 1},
                                                        {"hints_share", nullptr, 0},
                                                        {"hints_share", 4294967298, 2},
                                                        {"hints_share", 2147483648, -2147483648},
                                                        {"hints_share", 1e308, 0},
                                                        {"hints_share", "inf", 0},
                                                        {"url_allgame", 5, "5"},
                                                        {"url_allgame", true, "true"},
                                                        {"url_allgame", nullptr, nullptr}}) {
    // The unknown key goes along each time to show that it does not disturb the known one.
    manifest().assign({{key, given}, {"unknown", 1}});
    EXPECT_EQ(json(ReflectUtil::getPropertyList(manifest())[key]), taken) << key << " = " << given;
  }
}

TEST_F(ManifestTest, AnAnswerIsAnnouncedCachedAndInForceFromTheNextStartOn) {
  // The odd spacing is deliberate: the cache must hold the answer's own text, not a rewritten form
  // of it.
  serveManifest({"{ \"hints_share\": 8 }"});
  launch();
  std::vector<bool> announced;
  // Must be registered between the launch and finishRequests(), or the announcement would go by
  // unheard.
  Dispatcher::eventDispatcher().addEventListener(
      OrvelEvent::LOAD_MANIFEST_AD_OK, root(),
      [&](const OrvelEvent& event) { announced.push_back(std::any_cast<bool>(event.params)); });
  // The answer is still outstanding, so the default holds.
  EXPECT_EQ(manifest().hints_share, 5);
  host->finishRequests();
  EXPECT_EQ(manifest().hints_share, 8);
  EXPECT_THAT(announced, ElementsAre(true));

  launch();
  // No request has been finished in this run, so the 8 can only come from the cache.
  EXPECT_EQ(manifest().hints_share, 8);
  EXPECT_EQ(stored()[CACHE], "{ \"hints_share\": 8 }");
}

TEST_F(ManifestTest, WhatIsNoManifestCountsAsAFailureAndSparesTheCache) {
  const json good{{"hints_share", 8}, {"promotion_enable", true}};
  // Fills the cache with a good copy, which each bad reply below must leave as it is.
  launchWith(good);
  // Bad status, pages that are not JSON, JSON that is no object, broken UTF-8, a number too large
  // for a double, bytes after a null character and extreme nesting. The last reply is valid JSON,
  // so only its length of 3,000,002 bytes can fail it.
  for (const desktop::test::LoopbackServer::Reply& reply :
       std::vector<desktop::test::LoopbackServer::Reply>{
           {"{}", 503},
           {"<html>Please log in</html>"},
           {"[]"},
           {"null"},
           {""},
           {" "},
           {"{\"app_link\": \"\xFF\xFE\"}"},
           {"{\"hints_share\": 1e999}"},
           {"{\"hints_share\": 1}" + std::string(1, '\0') + "<html>"},
           {"{\"app_link\":" + std::string(200'000, '[') + std::string(200'000, ']') + "}"},
           {"{}" + std::string(3'000'000, ' ')}}) {
    SCOPED_TRACE(reply.body.substr(0, 30));
    serveManifest(reply);
    launch();
    host->finishRequests();
    EXPECT_FALSE(LibConsts::get().isLoadMinifestOk());
    EXPECT_EQ(stored()[CACHE], good.dump());
    EXPECT_EQ(manifest().hints_share, 8);
    // The cached copy has promotion_enable set, yet the promotion list waits for a good answer
    // from the server.
    EXPECT_EQ(LibConsts::get().promotion, nullptr);
    EXPECT_THAT(AdIosUtil::getInstance().adInterstitialList(), SizeIs(2));
  }
}

TEST_F(ManifestTest, AnUnreadableCacheFallsBackToTheDefaultsOfTheLanguage) {
  settings.language = "zh-CN";
  for (const json& cached : {json("<html>"), json("[]"), json(7)}) {
    launch();
    // Planted between two launches, so that the second one finds it as its cached copy.
    LocalStoreUtil::setProperty(STORE, CACHE, cached);
    launch();
    EXPECT_TRUE(manifest().ad_enable_banner_baidu) << cached;
  }
}

TEST_F(ManifestTest, WhenTheAnswerComesFirstTheSplashRemovalShowsBannerAndPromotion) {
  launchWith(bannerAndPromotion);
  wait(SPLASH_TIME - 20ms);
  // Joining the two texts checks both at once: neither a banner nor a dialog may be there yet.
  EXPECT_EQ(banner() + alertTitle(), "");
  EXPECT_EQ(root().scaleY(), 1);
  wait(20ms);
  EXPECT_EQ(banner(), BANNER);
  EXPECT_EQ(alertTitle(), "Next EN");
  // The root shrinks to nine tenths once the banner is up.
  EXPECT_EQ(root().scaleY(), 0.9);
}

TEST_F(ManifestTest, WhenTheSplashGoesFirstTheAnswerShowsThem) {
  serveManifest({bannerAndPromotion.dump()});
  // Holds the answer back while the loop below lets the splash run out. Polling in each round
  // gives the host its chance to notice an answer, and none may come.
  server.stall();
  launch();
  for (int second = 0; second < 10; ++second) {
    host->poll();
    wait(1s);
  }
  EXPECT_EQ(root().splash, nullptr);
  EXPECT_EQ(banner() + alertTitle(), "");

  server.resume();
  host->finishRequests();
  EXPECT_EQ(banner(), BANNER);
  EXPECT_EQ(alertTitle(), "Next EN");
  EXPECT_EQ(root().scaleY(), 0.9);
}

TEST_F(ManifestTest, ABannerAskedForTooEarlyComesWithTheTimersFirstTickInTheForeground) {
  launchWith(bannerAndPromotion);
  // This second run starts from the cached switches, so the dialog is up when the splash ends,
  // before any answer.
  launch();
  wait(SPLASH_TIME);
  host->answer(0);
  host->finishRequests();
  EXPECT_EQ(banner() + alertTitle(), "");

  host->background();
  // The time away brings no banner. It appears 50 s after the return, and the 49 s check shows
  // that it is not earlier.
  wait(70s);
  host->foreground();
  wait(49s);
  EXPECT_EQ(banner(), "");
  wait(1s);
  EXPECT_EQ(banner(), BANNER);
}

TEST_F(ManifestTest, NoAdShowsWithTheMasterSwitchOffOrOnADesktop) {
  // Each round leaves one obstacle: first the switch is off on Android, then it is on but the
  // device is a desktop.
  for (const bool master : {false, true}) {
    settings.device = master ? "desktop" : "android";
    launchWith({{"ad_enable_all", master},
                {"is_show_banner_on_game_view", true},
                {"is_show_interstitial_on_start", true}});
    // Asks directly as well, so the refusal does not rest on the start-up path alone.
    AdIosUtil::getInstance().showInterstitialAd();
    wait(2min);
    EXPECT_THAT(stage().frame(), IsEmpty()) << settings.device;
  }
}

TEST_F(ManifestTest, NoExtremeOfEverySettingAtOnceBreaksAnything) {
  launch();
  const json defaults = ReflectUtil::getPropertyList(manifest());
  for (const json& number : {json(2147483647), json(-2147483648), json(-1), json(1e300), json()}) {
    for (const json& text : {json(), json(std::string(20'000, '%'))}) {
      json hostile;
      for (const auto& [key, value] : defaults.items())
        hostile[key] = value.is_boolean() ? json(true) : value.is_number() ? number : text;
      // A cached manifest_url would send the next round's request to another address.
      hostile.erase("manifest_url");
      launchWith(hostile);
      // Without a loaded manifest the rounds below would only exercise the defaults.
      ASSERT_TRUE(LibConsts::get().isLoadMinifestOk());
      const json before = stored()["game_cur_hints"];

      AdIosUtil& manager = AdIosUtil::getInstance();
      for (int round = 1; round <= 3; ++round) {
        manager.showInterstitialAdByWinTimes(round);
        manager.showInterstitialByAdTypeAndFailTimes(1);
        manager.increaseRation();
        ShareUtil::MOREGAMES();
        ShareUtil::showWalkthrough();
        ShareUtil::share_1();
        wait(61s);
      }
      // The hints stop at the limits of their type; they never wrap round to the other end.
      const int share = manifest().hints_share;
      const json after = stored()["game_cur_hints"];
      // The sign of hints_share sets the direction. 1e300 and null both convert to 0, so there the
      // count must not move at all.
      EXPECT_TRUE(share > 0   ? after >= before
                  : share < 0 ? after <= before
                              : after == before)
          << number << ": " << before << " to " << after;
    }
  }
}

}  // namespace
}  // namespace orvel::test
