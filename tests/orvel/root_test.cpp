// The root's start, its keys, its moves to the background, the rating prompt and analytics.
#include <fstream>

#include "orvel/framework_fixture.h"
#include "orvel/movie_monitor.h"

namespace orvel::test {
namespace {

using engine::Engine;
using engine::Key;
using RootTest = FrameworkFixture;

TEST_F(RootTest, ByDefaultTheSplashGoesAfterItsTimeAndNothingElseShows) {
  launchWith();
  // One step before the end the splash must still be there, so that going too early fails as well.
  wait(SPLASH_TIME - 20ms);
  EXPECT_NE(root().find("Splash"), nullptr);
  wait(20ms);
  EXPECT_EQ(root().splash, nullptr);
  // Long enough for timers to come round and show something by mistake.
  wait(10min);
  EXPECT_THAT(stage().frame(), IsEmpty());
}

TEST_F(RootTest, ReadsTheIosVersion) {
  // The version is the word after "iPhone OS", taken even when it is no number. Its first part is
  // compared as a number: 10.3.1 is newer than 7, though its first digit is smaller. Another
  // system gives no version.
  for (const auto& [description, version, seven] :
       std::vector<std::tuple<const char*, const char*, bool>>{
           {"iPhone OS 6.1.3 iPad3,1", "6.1.3", false},
           {"iPhone OS 7.0.4 iPad3,1", "7.0.4", true},
           {"iPhone OS 10.3.1 iPad3,1", "10.3.1", true},
           {"iPhone OS beta", "beta", false},
           {"Linux 7.0.4", "", false}}) {
    os = description;
    launch();
    EXPECT_EQ(LibConsts::get().os_version, version);
    EXPECT_EQ(LibConsts::get().isIOS7, seven) << description;
  }
}

TEST_F(RootTest, TheBackgroundIsSilentAndOnlyALongAbsenceAsksForAnInterstitial) {
  launchWith();
  const auto requests = [&] { return logLinesWith("[admob]\tshowInterstitial ").size(); };
  // Counts the requests in the log, since a request need not put anything on the stage.
  const auto stayAway = [&](engine::Seconds span) {
    host->background();
    wait(span);
    EXPECT_EQ(Engine::mixer().volumeOf("Melo"), 0);
    host->foreground();
    EXPECT_EQ(Engine::mixer().volumeOf("Melo"), 1);
  };
  // Starts at full volume, so that stayAway can see it muted and then restored.
  Engine::mixer().play("Melo", {}, 1, 1);

  // Three minutes in the foreground, ended by a foreground event with no background before it,
  // must not pass for an absence.
  wait(3min);
  host->foreground();
  // One tick short of two minutes asks for nothing; the full two minutes below do.
  stayAway(2min - engine::Clock::TICK);
  EXPECT_EQ(requests(), 0);
  stayAway(2min);
  EXPECT_EQ(requests(), 1);
  // The absence has been used up, so a repeated foreground event does not ask again.
  host->foreground();
  EXPECT_EQ(requests(), 1);
}

TEST_F(RootTest, TheBackKeyAsksBeforeQuittingEvenDuringTheSplash) {
  launch();
  // Presses the key anew each time, so every answer but the last also shows that the dialog can
  // come back. The positions are 0 for More Games, 1 for Yes and 2 for No.
  const auto answerWith = [&](std::size_t button) {
    host->key(Key::Back);
    EXPECT_EQ(host->alert(), (platform::Alert{"Quit Game",
                                              "Are you sure you want quit the game?",
                                              {"More Games", "Yes", "No"}}));
    host->answer(button);
  };
  answerWith(2);
  EXPECT_THAT(takeLinks(), IsEmpty());
  answerWith(0);
  EXPECT_THAT(takeLinks(), SizeIs(1));
  EXPECT_FALSE(host->exitRequested());
  answerWith(1);
  EXPECT_TRUE(host->exitRequested());
}

TEST_F(RootTest, TheDebugOverlayNeedsTheDebugSwitch) {
  settings.device = "iphone";
  launch();
  host->key(Key::Menu);
  EXPECT_EQ(stage().find("MovieMonitor"), nullptr);

  LibConsts::get().isDebug = true;
  // The first press with the switch on creates the overlay; later presses hide and show that same
  // one.
  host->key(Key::Menu);
  const engine::View& monitor = stage().child("MovieMonitor");
  EXPECT_TRUE(monitor.visible());
  host->key(Key::Menu);
  EXPECT_FALSE(monitor.visible());
  // Puts another view on top, so that the next press has to bring the overlay back to the front.
  stage().make();
  host->key(Key::Menu);
  EXPECT_TRUE(monitor.visible());
  EXPECT_EQ(stage().children().back().get(), &monitor);

  wait(SPLASH_TIME);
  EXPECT_NE(root().m, nullptr);
}

class RatingPromptTest : public FrameworkFixture {
 protected:
  // Runs one launch up to the moment of the prompt, 6 s after the splash, and fails if it comes 20
  // ms early. A dialog that opens is left open for the caller to answer.
  bool nextLaunchAsks() {
    launch();
    wait(SPLASH_TIME + 6s - 20ms);
    EXPECT_EQ(host->alert(), std::nullopt);
    wait(20ms);
    return host->alert().has_value();
  }
};

TEST_F(RatingPromptTest, AsksFromTheThirdLaunchOnUntilThePlayerRates) {
  EXPECT_FALSE(nextLaunchAsks());
  EXPECT_FALSE(nextLaunchAsks());
  ASSERT_TRUE(nextLaunchAsks());
  EXPECT_EQ(host->alert(), (platform::Alert{"EN",
                                            "Like our game? Give us a 5 star review!",
                                            {"Rate Now", "Ask Me Later", "Don't ask again"}}));
  host->answer(1);
  ASSERT_TRUE(nextLaunchAsks());
  // The back key closes the prompt with the same effect as "Ask Me Later": the next launch asks
  // again.
  host->key(Key::Back);
  ASSERT_TRUE(nextLaunchAsks());
  EXPECT_THAT(takeLinks(), IsEmpty());

  host->answer(0);
  EXPECT_THAT(takeLinks(),
              ElementsAre("https://play.google.com/store/apps/details?id=air.app&reviewId=0"));
  EXPECT_FALSE(nextLaunchAsks());
}

TEST_F(RatingPromptTest, SpeaksTheInterfaceLanguageAndRemembersARefusal) {
  settings.language = "zh-TW";
  // These two launches only raise the count to the point where the third one asks.
  nextLaunchAsks();
  nextLaunchAsks();
  ASSERT_TRUE(nextLaunchAsks());
  EXPECT_EQ(alertTitle(), "TW");
  EXPECT_THAT(host->alert()->buttons, ElementsAre("評價", "以後再說", "取消"));
  host->answer(2);
  EXPECT_FALSE(nextLaunchAsks());
  EXPECT_THAT(takeLinks(), IsEmpty());
}

TEST_F(RatingPromptTest, TheCountOfLaunchesStopsAtItsMaximumAndTheNextOneStillAsks) {
  constexpr std::int64_t MOST = 2'147'483'647;
  // The first record reaches the maximum with this launch, the second is already there, and the
  // last two lie beyond it. After "Ask Me Later" the next prompt would be due one launch past the
  // maximum, which the count can never reach, so that number has to stop there too.
  for (const char* record :
       {R"({"launches": 2147483646})", R"({"launches": 2147483647, "askAtLaunch": 2147483647})",
        R"({"launches": 2147483648, "askAtLaunch": 3})", R"({"launches": 18446744073709551615})"}) {
    // The temporary stream closes at the end of the statement, so the record is on disk before the
    // launch reads it.
    std::ofstream(settings.data / "air.app.rating.json") << record;
    EXPECT_TRUE(nextLaunchAsks()) << record;
    host->answer(1);
    EXPECT_TRUE(nextLaunchAsks()) << record;
    EXPECT_EQ(json::parse(std::ifstream(settings.data / "air.app.rating.json")),
              json({{"launches", MOST}, {"askAtLaunch", MOST}}));
  }
}

TEST_F(RootTest, StartsOneAnalyticsSessionWithThePlatformsKey) {
  launch();
  // The list must match in full and in order, so a second session or a stray event would fail
  // here.
  EXPECT_THAT(logLinesWith("Sample analytics"),
              ElementsAre(HasSubstr("setAppVersion 1.0.0"), HasSubstr("eventLoggingEnabled true"),
                          HasSubstr("sessionContinueSeconds 100"),
                          HasSubstr("startSession with a key of 10 "),
                          HasSubstr("logEvent Game started height=720 width=1280")));
  settings.device = "iphone";
  launch();
  // Only the device has changed, and with it the key that the log line tells of.
  EXPECT_THAT(log, Contains(HasSubstr("startSession with a key of 0 ")));
}

}  // namespace
}  // namespace orvel::test
