// The promotion dialogs, and the promotion list with its logo strip.
#include <fstream>

#include "orvel/framework_fixture.h"
#include "orvel/model/promotion/promotion_util_ios.h"

namespace orvel::test {
namespace {

const std::string PLAY = "https://play.google.com/store/apps/details?id=";
// Positions in the dialog's button list, {"No", "Yes"}, as host->answer() takes them.
constexpr std::size_t NO = 0;
constexpr std::size_t YES = 1;

using PromotionDialogTest = FrameworkFixture;

TEST_F(PromotionDialogTest, TheManifestDecidesWhatNoDoes) {
  launchWith({{"is_show_promotion_on_start", true},
              {"promotion_app", "air.next"},
              {"is_force_user_promotion", true},
              {"is_yes_no_both_promotion", true}});
  wait(SPLASH_TIME);
  host->answer(NO);
  // A forced promotion answers No by asking again after half a second: nothing at 480 ms, the same
  // dialog at 500.
  wait(480ms);
  EXPECT_EQ(host->alert(), std::nullopt);
  wait(20ms);
  EXPECT_EQ(
      host->alert(),
      (platform::Alert{"Next EN", "Continue to challenge the second part! <<EN>>", {"No", "Yes"}}));
  EXPECT_THAT(takeLinks(), IsEmpty());

  // With the force gone, is_yes_no_both_promotion takes effect, and No opens the store just as Yes
  // would.
  manifest().is_force_user_promotion = false;
  host->answer(NO);
  EXPECT_THAT(takeLinks(), ElementsAre(PLAY + "air.next"));

  root().manifest.tryPromotion(true);
  // Changed while the dialog is open, which shows that the switch is read when the answer comes.
  // No now neither opens a link nor asks again, although is_yes_no_both_promotion is still on.
  manifest().is_show_promotion_on_start = false;
  host->answer(NO);
  wait(1s);
  EXPECT_EQ(host->alert(), std::nullopt);
  EXPECT_THAT(takeLinks(), IsEmpty());
}

TEST_F(PromotionDialogTest, TheInGameDialogNeedsItsSwitchEvenWhenForced) {
  launchWith({{"promotion_app_gameing", "air.other"}});
  // The argument does not stand in for the switch, which is still off here.
  root().manifest.tryPromotion_gameing(true);
  EXPECT_EQ(host->alert(), std::nullopt);

  manifest().is_show_promotion_on_gameing = true;
  root().manifest.tryPromotion_gameing(true);
  host->answer(YES);
  // An app chosen for the player's country goes before promotion_app_gameing, so the second link
  // leads to air.local.
  ManifestUtil_IOS::shared().cur_promotion_app_by_country = "air.local";
  root().manifest.tryPromotion_gameing(true);
  host->answer(YES);
  EXPECT_THAT(takeLinks(), ElementsAre(PLAY + "air.other", PLAY + "air.local"));
}

TEST_F(PromotionDialogTest, BothHaveATitleInEachLanguage) {
  // The first entry spells out the tuple, and the brace lists after it take its type. Russian and
  // Italian have the same title for both dialogs.
  for (const auto& [language, atStart, inGame] : {std::tuple{"de", "Next EN", "Try Our New Game !"},
                                                  {"zh-CN", "CN\t续集", "来继续挑战第二部吧! "},
                                                  {"zh-TW", "TW\t續集", "來繼續挑戰第二部吧! "},
                                                  {"ru", "новый RU", "новый RU"},
                                                  {"it", "Next IT", "Next IT"}}) {
    settings.language = language;
    launchWith({{"is_show_promotion_on_gameing", true}});
    root().manifest.tryPromotion();
    // Asked for while the first dialog is still open. It waits its turn and shows once that one is
    // answered.
    root().manifest.tryPromotion_gameing();
    EXPECT_EQ(alertTitle(), atStart);
    host->answer(NO);
    EXPECT_EQ(alertTitle(), inGame);
  }
}

class PromotionListTest : public FrameworkFixture {
 protected:
  // Goes through a file because the pixels are saved to a path. Each call overwrites the same
  // file, so the returned bytes are the only copy that lasts.
  std::string png(int width, int height) const {
    const auto file = settings.data / "logo.png";
    engine::Pixels(width, height).savePng(file);
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
  }

  // Serves the 72 pixel size only. An iPad asks for 114.png instead and would not find this one.
  void serveLogo(const std::string& id, const std::string& bytes) {
    server.serve("/public/project/logo/" + id + "/72.png", {bytes});
  }

  /// The splash is gone before the server answers, so the loader asks for the strip.
  PromotionUtil_IOS& load(const std::string& list) {
    serveManifest({R"({"promotion_enable": true})"});
    // The list is served under both platforms' addresses, so a test may change the device before
    // it calls load().
    server.serve("/public/project/android/promotion/air.app.json", {list});
    server.serve("/public/project/ios/promotion/1234.json", {list});
    launch();
    wait(SPLASH_TIME);
    host->finishRequests();
    // Relies on the manifest having loaded with promotion_enable on; after a failed answer the
    // pointer is null.
    return *LibConsts::get().promotion;
  }
};

TEST_F(PromotionListTest, TheStripIsBuiltButShowsOnlyOnRequest) {
  serveLogo("a", png(72, 72));
  serveLogo("7", png(20, 90));
  // The numeric id 7 is read as the text "7". The second entry has no English name, and the
  // Chinese one does not fill in for it.
  PromotionUtil_IOS& list =
      load(R"({"apps": [{"id": "a", "index": 3.7, "name_en": "A", "name_cn": "甲"},
                                              {"id": 7, "name_cn": "乙"}, {"id": "without-logo"}]})");
  EXPECT_THAT(stage().frame(), IsEmpty());

  list.show_topCenter();
  const auto& tiles = list.appItemList();
  // The strip is 210 wide and centred in 640, so it starts at 215. The second entry stands at that
  // edge and the first one 140 to its right, so places do not follow the order of the list.
  EXPECT_EQ(list.container().child("bg").stageBounds().origin(),
            (engine::Point{(640 - 210) / 2, 5}));
  EXPECT_NEAR(list.container().child("bg").width(), 210, 1);
  EXPECT_EQ(tiles.at(0)->child("logo").stageBounds(), (engine::Rect{215 + 140, 10, 64, 64}));
  EXPECT_EQ(tiles.at(1)->child("logo").stageBounds(), (engine::Rect{215, 10, 64, 64}));
  // An entry whose logo cannot be fetched keeps its tile in the list but gets no place in the
  // strip.
  EXPECT_FALSE(list.container().contains(*tiles.at(2)));
  EXPECT_EQ(tiles[0]->appName + "|" + tiles[1]->appName, "A|");

  // Only the logo answers a tap: two taps, one link.
  tap(tiles[0]->child("caption"));
  tap(tiles[1]->child("logo"));
  EXPECT_THAT(takeLinks(), ElementsAre(PLAY + "7"));
  list.show_topCenter(40);
  // The background starts 5 above the logos: 10 - 5 = 5 without an argument, 40 - 5 = 35 here.
  EXPECT_EQ(list.container().child("bg").stageBounds().y, 35);
  list.hide();
  EXPECT_THAT(stage().frame(), IsEmpty());
}

TEST_F(PromotionListTest, AnIdCannotLeaveItsLogoFolder) {
  settings.device = "ipad";
  load(R"({"apps": [{"id": "../x?y#z"}, {"id": ".."}]})");
  // The id is encoded as a single path segment. Once its slash is encoded, "../x" can no longer
  // climb, but a bare ".." still would, so its dots are encoded too. The manifest and the list are
  // requested as well, hence the superset.
  EXPECT_THAT(server.requests(),
              testing::IsSupersetOf({"/public/project/logo/..%2Fx%3Fy%23z/114.png",
                                     "/public/project/logo/%2E%2E/114.png"}));
}

TEST_F(PromotionListTest, HostileListsAndLogosAreSurvived) {
  // One sound image of extreme width, one cut off after 30 bytes, one that is not a PNG, and a
  // good one for comparison.
  serveLogo("huge", png(4000, 1));
  serveLogo("cut", png(72, 72).substr(0, 30));
  serveLogo("text", "<svg xmlns='http://www.w3.org/2000/svg' width='99999' height='99999'/>");
  serveLogo("fine", png(72, 72));

  // Tiles counts the entries taken from the list, and placed those whose logo made it into the
  // container, which is never shown here.
  struct Case {
    std::string list;
    bool loaded;
    std::size_t tiles;
    std::size_t placed;
  };
  // A list that is not JSON, or has no "apps", counts as not loaded. If "apps" is there but is no
  // array, the list is loaded and empty. Entries that are no objects still get a tile, extreme
  // indexes still get a place, and 100,000 entries are cut to MAX_APPS.
  for (
      const Case& sample : {
          Case{"<html>", false, 0, 0},
          Case{"null", false, 0, 0},
          Case{R"({"other": []})", false, 0, 0},
          Case{"{\"apps\": [{\"id\": \"\xFF\"}]}", false, 0, 0},
          Case{"{\"apps\":" + std::string(200'000, '[') + std::string(200'000, ']') + "}", false, 0,
               0},
          Case{R"({"apps": 5})", true, 0, 0},
          Case{R"({"apps": [null, 5, [], {"id": null, "index": {}}]})", true, 4, 0},
          Case{R"({"apps": [{"id": "huge"}, {"id": "cut"}, {"id": "text"}]})", true, 3, 0},
          Case{
              R"({"apps": [{"id": "fine", "index": -2147483648}, {"id": "fine", "index": 1e300}]})",
              true, 2, 2},
          Case{json{{"apps", std::vector(100'000, json::object())}}.dump(), true,
               PromotionUtil_IOS::MAX_APPS, 0},
      }) {
    SCOPED_TRACE(sample.list.substr(0, 60));
    const PromotionUtil_IOS& list = load(sample.list);
    EXPECT_EQ(list.loadJsonComplete(), sample.loaded);
    EXPECT_THAT(list.appItemList(), SizeIs(sample.tiles));
    EXPECT_THAT(list.container().children(), SizeIs(sample.placed));
  }
}

}  // namespace
}  // namespace orvel::test
