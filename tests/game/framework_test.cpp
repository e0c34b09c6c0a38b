// The game's buttons and wins reach the framework's links, ads and promotion.
#include <nlohmann/json.hpp>

#include "desktop/loopback_server.h"
#include "game/game_test.h"
#include "orvel/build_settings.h"
#include "orvel/model/game_urls.h"
#include "tolvane/game.h"
#include "tolvane/main.h"

namespace play {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// Runs the game as on a phone, with its manifest coming from a server on this machine, and reads
// the outcome from the links opened, the log and the ads on the overlay.
class GameFrameworkTest : public GameTest {
 protected:
  /// Starts in a room on a phone whose server answers with `manifest`.
  void enterOnPhone(int room, const nlohmann::json& manifest = nlohmann::json::object()) {
    // The manifest must be in place before start, which passes the server's address to the game. A
    // test may come here several times, each with its own manifest.
    server_.serve(std::string("/public/project/android/config/") + orvel::build::PLAY_APP_ID +
                      ".manifest.json",
                  {manifest.dump()});
    start({.room = room, .device = "android", .server = server_.url()});
  }

  std::vector<std::string> links() { return session().takeLinks(); }
  /// Requests that reached an ad network, since the run began.
  auto interstitialRequests() const {
    // Counts over the whole log, so tests note the number beforehand and compare with it. The
    // ending must match exactly, with its trailing space.
    return std::ranges::count_if(
        log, [](const std::string& line) { return line.ends_with("]\tshowInterstitial "); });
  }
  // Null while the ad is not on the overlay, which is what the tests wait on.
  static const View* ad(const std::string& symbol) {
    return Engine::stage().overlay().find("ads/" + symbol);
  }

 private:
  desktop::test::LoopbackServer server_;
};

TEST_F(GameFrameworkTest, EveryMoreGamesAndRateButtonOpensThePromotedTitle) {
  const auto promoted = ElementsAre(orvel::GameURLs::googlePlayLink(orvel::build::PROMOTED_APP_ID));
  // links() hands over the links and forgets them, so each check sees those of its own tap.
  const auto expectLink = [&](std::string_view button) {
    tap(button);
    EXPECT_THAT(links(), promoted) << button;
  };
  wait(5s);
  expectLink("MainMenu/bonusBtn");
  tap("MainMenu/optionsBtn");
  expectLink("OptionsMenu/bonusBtn");
  expectLink("OptionsMenu/rateBtn");
  tap("OptionsMenu/chaptersBtn");
  expectLink("ChapterMenu/moreBtn");
  enter(2);
  expectLink("Inventory/moreGames");
}

TEST_F(GameFrameworkTest, HelpAndTheWalkthroughStripOpenTheVideoOnTheSiteOfTheLanguage) {
  enter(2);
  tap("Inventory/help");
  // The video lists count from 0: room 2 has entry 1, and chapter 11 below has entry 10.
  EXPECT_THAT(links(),
              ElementsAre(EndsWith(std::string("/watch?v=") + orvel::build::YOUTUBE_VIDEO_IDS[1])));

  start({.language = "zh-CN"});
  wait(5s);
  tap("MainMenu/optionsBtn");
  tap("OptionsMenu/walktroughsBtn");
  // Ten steps along the strip bring chapter 11 into reach, and the wait lets the strip come to
  // rest before the tap.
  tap("WalktroughScreen/next", 10);
  wait(1s);
  tap("WalktroughScreen/chapter11");
  EXPECT_THAT(links(),
              ElementsAre(HasSubstr(std::string("/v_show/") + orvel::build::YOUKU_VIDEO_IDS[10])));
}

TEST_F(GameFrameworkTest, AWinAndLeavingTheGameEachBringAnInterstitial) {
  enterOnPhone(1);
  session().run("solve");
  waitUntil([] { return ad("SampleInterstitial") != nullptr; });
  tap(ad("SampleInterstitial")->child("close"));

  // A new run whose manifest names a network for leaving the game; the first run used an empty
  // manifest and got its ad from the win.
  enterOnPhone(2, {{"ad_interstitial_gameFail", "admob"}});
  dismissNarrator();
  leaveForMenu();
  waitUntil([] { return ad("SampleInterstitial") != nullptr; });
}

TEST_F(GameFrameworkTest, TheInterstitialCountsTheWinsOfTheWholeRunAcrossGames) {
  enterOnPhone(2, {{"interstitial_frequency", 2}});
  // Requests made before the first win are left out of the comparison.
  const auto atStart = interstitialRequests();
  room().roomReady();
  wait(3s);
  EXPECT_EQ(interstitialRequests(), atStart) << "the first win of the run";

  // A new game in the same run. With a frequency of 2, its first win is the run's second and must
  // bring the ad, so the count may not start again with the game.
  tolvane::Main::_instance->gotoGame();
  tolvane::Main::_instance->game->gotoRoom(7);
  room().roomReady();
  wait(3s);
  EXPECT_EQ(interstitialRequests(), atStart + 1) << "the second, in another game";
}

TEST_F(GameFrameworkTest, TheWinAsksForAnInterstitialOneAndAHalfSecondsLater) {
  enterOnPhone(2);
  const auto before = interstitialRequests();
  room().roomReady();
  // Checks 0.05 s on either side of the delay: no request at 1.45 s, one at 1.55 s.
  wait(1.45s);
  EXPECT_EQ(interstitialRequests(), before);
  wait(0.1s);
  EXPECT_EQ(interstitialRequests(), before + 1);
}

TEST_F(GameFrameworkTest, OnlyEveryFifthRoomsWinBringsThePromotion) {
  for (const int number : {4, 5}) {
    enterOnPhone(number, {{"is_show_promotion_on_gameing", true}});
    room().roomReady();
    // The promotion comes up at once with the win, without any wait.
    EXPECT_EQ(session().host().alert().has_value(), number == 5);
  }

  // All twenty in one run, and then rooms 5 and 20 once more: a replay asks again.
  enterOnPhone(1, {{"is_show_promotion_on_gameing", true}});
  std::vector<int> promoted;
  const auto win = [&](int number) {
    // A failed ASSERT leaves this lambda, not the test, and it needs the lambda to return nothing.
    ASSERT_EQ(room().roomId(), number);
    room().roomReady();
    if (const auto alert = session().host().alert()) {
      EXPECT_EQ(alert->title, "Try Our New Game !") << "room " << number;
      promoted.push_back(number);
      session().host().answer(0);
    }
    // Long enough for the won room to give way to the next, whose number the following call
    // checks.
    wait(1s);
  };
  for (int number = 1; number <= 20; ++number) win(number);
  while (session().host().alert()) session().host().key(engine::Key::Back);  // The share sheet.
  // The wins above end with room 20, so each repeat opens a new game and goes straight to its
  // room. Both rooms asked before in this run and must ask again.
  for (const int number : {5, 20}) {
    tolvane::Main::_instance->gotoGame();
    tolvane::Main::_instance->game->gotoRoom(number);
    win(number);
  }
  EXPECT_THAT(promoted, ElementsAre(5, 10, 15, 20, 5, 20));
}

TEST_F(GameFrameworkTest, TheVideoButtonLiesAboveTheRoomAndLeadsToTheWalkthrough) {
  enterOnPhone(1, {{"ad_enable_interstitial_adcolony", true},
                   {"ad_interstitial_times_adcolony", 1},
                   {"is_show_adcolony_video_icon_when_video_loaded", true},
                   {"is_show_walkthrough_after_adcolony_video_finish_by_default", true}});
  // The tap is refused if something covers the button, so it also proves that the button lies
  // above the room.
  tap("VideoBtn");
  wait(6s);
  // Once the video has finished, the game opens the walkthrough of room 1, entry 0 of the list.
  EXPECT_THAT(links(), ElementsAre(EndsWith(orvel::build::YOUTUBE_VIDEO_IDS[0])));
}

}  // namespace
}  // namespace play
