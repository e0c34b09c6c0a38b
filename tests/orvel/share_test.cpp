// Store links, walkthrough videos, the share text and the flags that they leave behind.
#include "orvel/framework_fixture.h"
#include "orvel/utils/dispatcher.h"

namespace orvel::test {
namespace {

using ShareTest = FrameworkFixture;

// The app's id is appended to each of these. An id from a manifest or a caller is encoded first,
// so "a&b" ends as a%26b.
const std::string PLAY = "https://play.google.com/store/apps/details?id=";
const std::string AMAZON = "http://www.amazon.com/gp/mas/dl/android?p=";
const std::string SAMSUNG = "samsungapps://ProductDetail/";

TEST_F(ShareTest, StoreLinksFollowPlatformStoreTargetAndLanguage) {
  struct Case {
    const char* device;
    const char* target;
    const char* language;
    // The links expected from gotoMarket, MOREGAMES and rate, and the address at the end of the
    // share text.
    std::string market, moreGames, review, shared;
  };
  const std::string playReview = PLAY + "air.app&reviewId=0";
  const std::string appStore = "https://itunes.apple.com/app/ida%26b?ls=1&mt=8";
  const std::string iosReview = "itms-apps://itunes.apple.com/app/id1234?at=7pQw3z";
  const std::string iosShared = "http://itunes.apple.com/app/id1234?mt=8";
  // On Android the store target picks the address, but with zh-CN the sequel_app and app_link of
  // the manifest take over for the market and the shared link. The Samsung build shares the Play
  // address. Apple devices ignore both target and language, as the iPad with "google" shows, and
  // is_moregame_target_one changes only the iPhone's More Games link.
  for (const Case& build : {
           Case{"android", "google", "en", PLAY + "a%26b", "http://all/", playReview,
                PLAY + "air.app"},
           Case{"desktop", "google", "zh-TW", PLAY + "a%26b", "http://all/", playReview,
                PLAY + "air.app"},
           Case{"android", "google", "zh-CN", "http://sequel/", "http://all/", playReview,
                "http://app/"},
           Case{"android", "amazon", "ru", AMAZON + "a%26b", AMAZON + "am%23", AMAZON + "air.app",
                AMAZON + "air.app"},
           Case{"android", "amazon", "zh-CN", "http://sequel/", AMAZON + "am%23",
                AMAZON + "air.app", "http://app/"},
           Case{"android", "samsung", "it", SAMSUNG + "a%26b", SAMSUNG + "sa%2F",
                SAMSUNG + "air.app", PLAY + "air.app"},
           Case{"android", "china", "en", PLAY + "a%26b",
                "http://play.google.com/store/apps/details?id=air.app", playReview,
                PLAY + "air.app"},
           Case{"iphone", "apple", "en", appStore, "http://one/", iosReview, iosShared},
           Case{"ipad", "google", "zh-CN", appStore, "http://all/", iosReview, iosShared},
       }) {
    SCOPED_TRACE(testing::Message()
                 << build.device << ' ' << build.target << ' ' << build.language);
    settings.device = build.device;
    settings.language = build.language;
    storeTarget = build.target;
    // The "#" and the "/" in the ids are there to show the encoding: am%23 and sa%2F.
    launchWith({{"url_allgame", "http://all/"},
                {"url_moregame", "http://one/"},
                {"url_moregame_amazon", "am#"},
                {"url_moregame_samsung", "sa/"},
                {"sequel_app", "http://sequel/"},
                {"app_link", "http://app/"},
                {"is_moregame_target_one", true},
                {"is_enable_illegal_rate", true}});
    ShareUtil::gotoMarket("a&b");
    ShareUtil::MOREGAMES();
    ShareUtil::rate();
    ShareUtil::share_1();
    EXPECT_THAT(takeLinks(), ElementsAre(build.market, build.moreGames, build.review));
    // Sharing opens a dialog instead of a link, so its address is read from the message.
    EXPECT_THAT(host->alert()->message, testing::EndsWith(" @ " + build.shared));
  }
}

TEST_F(ShareTest, TheManifestsSwitchesChooseWhereRateAndMoreGamesLead) {
  settings.device = "iphone";
  // On this older system the review link takes the viewContentsUserReviews form instead of the
  // /app/id one.
  os = "iPhone OS 6.1.3 iPhone4,1";
  launchWith({{"url_moregame", "http://one/"}, {"is_moregame_linkto_all_apps", false}});
  // While is_enable_illegal_rate is off, rate() leads to the More Games address: first the
  // built-in app, then url_moregame once the target switch is on. With it on, the review page
  // opens at last.
  ShareUtil::rate();
  manifest().is_moregame_target_one = true;
  ShareUtil::rate();
  manifest().is_enable_illegal_rate = true;
  ShareUtil::rate();
  EXPECT_THAT(
      takeLinks(),
      ElementsAre(PLAY + "air.com.zarn.apps.Quorlith1", "http://one/",
                  "itms-apps://itunes.apple.com/WebObjects/MZStore.woa/wa/"
                  "viewContentsUserReviews?onlyLatestVersion=false&type=Purple+Software&id=1234"));
}

TEST_F(ShareTest, TheAppOfTheLanguageTakesOverMoreGamesUntilAnEmptyEntryEndsIt) {
  settings.language = "ru";
  const std::string usual = PLAY + "air.com.zarn.apps.Quorlith1";
  // Each answer is the next run's cached copy, which is applied before that run's answer.
  for (const auto& [byCountry, link] : std::vector<std::pair<const char*, std::string>>{
           {"it~air.it|ru|ru~a~b", usual},
           {"ru~air.first|ru~air.second", PLAY + "air.second"},
           {"", PLAY + "air.second"},
           {"ru~http://page/?a=b", "http://page/?a=b"},
           {"ru~", usual}}) {
    launchWith({{"promotion_app_by_country", byCountry}});
    ShareUtil::MOREGAMES();
    EXPECT_THAT(takeLinks(), ElementsAre(link)) << byCountry;
  }
}

TEST_F(ShareTest, AWalkthroughOpensAtOnceAndTheHintsAddUpOverRuns) {
  launchWith();
  // The record as a first run leaves it. The -999 stands until hints are first added.
  EXPECT_EQ(stored(), json({{"hands", 1},
                            {"isRated", false},
                            {"isAlreadyClickRatePromt", false},
                            {"isAlreadyTrySequel", false},
                            {"isGetRewardByRate", false},
                            {"levels", 1},
                            {"game_cur_level", 0},
                            {"game_cur_hints", -999},
                            {"game_ad_manifest", "{}"}}));
  ShareUtil::walkthrough(1);
  // Videos are numbered from 1. Each one adds the default of 5 hints, and the first addition
  // counts from 0 instead of -999, so two make 10.
  ShareUtil::walkthrough(3);
  EXPECT_EQ(stored()["game_cur_hints"], 10);

  // Having watched one counts as having rated, so the gate stays away.
  settings.language = "zh-CN";
  launchWith({{"is_enable_illegal_rate", true}});
  ShareUtil::walkthrough(2);
  // The 10 hints of the earlier run were kept, and this video adds 5 more.
  EXPECT_EQ(stored()["game_cur_hints"], 15);
  EXPECT_THAT(takeLinks(), ElementsAre("https://www.youtube.com/watch?v=one",
                                       "https://www.youtube.com/watch?v=three",
                                       "http://v.youku.com/v_show/two==.html"));
}

TEST_F(ShareTest, TheRateGateHoldsTheVideoBackUntilThePlayerAgrees) {
  launchWith({{"is_enable_illegal_rate", true}, {"hints_share", 3}});
  ShareUtil::walkthrough(2);
  EXPECT_EQ(
      host->alert(),
      (platform::Alert{"Rate", "Give us 5 star rate, you will get walkthrough!", {"No", "Yes"}}));
  // No opens nothing and settles nothing, so the next request meets the same question.
  host->answer(0);
  ShareUtil::walkthrough(2);
  host->answer(1);
  // Agreeing opens the review page, not the video, which has to be asked for again.
  EXPECT_THAT(takeLinks(), ElementsAre(PLAY + "air.app&reviewId=0"));
  EXPECT_EQ(stored()["isAlreadyClickRatePromt"], true);

  // The reward follows 6 s after the answer: still the starting value at 5980 ms, then the 3 of
  // hints_share.
  wait(5980ms);
  EXPECT_EQ(stored()["game_cur_hints"], -999);
  wait(20ms);
  EXPECT_EQ(stored()["game_cur_hints"], 3);
  // The flag set by agreeing now lets the video open without a question.
  ShareUtil::walkthrough(2);
  EXPECT_THAT(takeLinks(), ElementsAre("https://www.youtube.com/watch?v=two"));
}

TEST_F(ShareTest, TheChallengeIsSharedInTheInterfaceLanguageAndRewardedLater) {
  int hints = 0;
  for (const auto& [language, start] :
       {std::pair{"de", "Try to beat my Highscore in: #EN# for android @ https:"},
        {"zh-CN", "小伙伴们, 快来挑战我的战绩吧: #CN# for android @ https:"},
        {"zh-TW", "小伙伴們, 快來挑戰我的戰績吧: #TW# for"},
        {"ru", "Попробуй побить мой рекорд: #RU# for"},
        {"it", "Prova a battere il mio punteggio più alto in: #IT# for"}}) {
    settings.language = language;
    launch();
    // Fetched after each launch, and the listener is added anew, because it is tied to the root of
    // that run.
    auto& bus = Dispatcher::eventDispatcher();
    int completions = 0;
    bus.addEventListener(OrvelEvent::SHARE_COMPLETE, root(), [&] { ++completions; });
    // The event alone starts the sharing; nothing here calls ShareUtil directly.
    bus.dispatchEvent({"yesShare"});
    EXPECT_THAT(host->alert()->message, testing::StartsWith(start));
    wait(6s);
    EXPECT_EQ(completions, 1);
    // The expected total grows by the default of 5 in each round, from 5 to 25, so it also proves
    // that earlier rewards outlast a launch.
    EXPECT_EQ(stored()["game_cur_hints"], hints += 5);
  }
}

}  // namespace
}  // namespace orvel::test
