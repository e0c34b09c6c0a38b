// The menus, the chapter strips, the save record and the sound settings.
#include <fstream>
#include <nlohmann/json.hpp>

#include "game/game_test.h"
#include "play/solution.h"
#include "tolvane/game.h"
#include "tolvane/main.h"
#include "tolvane/ui/strips.h"

namespace play {
namespace {

using tolvane::GameInfo;
using tolvane::Main;

class ScreensTest : public GameTest {
 protected:
  // The base fixture has already begun a run with default options. This one replaces it, so that
  // saves go to the scratch folder and the test begins in the main menu.
  void SetUp() override { restart(); }

  void restart() {
    start({.data = data.path()});
    wait(5s);
  }
  void restartWith(const std::string& record) {
    std::ofstream(saveFile) << record;
    restart();
  }

  static const GameInfo& info() { return Main::_instance->gameInfo; }
  // A sound that the mixer does not hold makes value() throw, so a volume of 0 means that the
  // sound runs muted, not that it is gone.
  static double volume(const std::string& sound) { return Engine::mixer().volumeOf(sound).value(); }

  /// One letter for each chapter's button: complete, open or locked.
  static std::string strip(const std::string& screen) {
    std::string states;
    for (int chapter = 1; chapter <= 20; ++chapter) {
      // Frame 2 marks a locked button and is asked about first; the child is looked up just for
      // the others. An o is therefore a chapter that can be played but is not won yet.
      const View& button = view(screen + "/chapter", chapter);
      states += button.frame() == 2 ? '-' : button.child("complete").visible() ? 'c' : 'o';
    }
    return states;
  }

  /// Ends the room as its exit does, and waits `then`: by default, for what follows.
  void win(int number, Seconds then = 0.8s) {
    // Going to the room directly passes by the strips, so a test can win a chapter whose button is
    // locked, such as 17 in a record that has opened just 16.
    Main::_instance->gotoGame();
    Main::_instance->game->gotoRoom(number);
    room().roomReady();
    wait(then);
  }

  ScratchFolder data;
  std::filesystem::path saveFile = data.path() / "Thrennic117.json";
};

TEST_F(ScreensTest, TheMenuFollowsTheSplashAndAFirstStartWritesNoSave) {
  // SetUp has waited the splash away, so a fresh run is needed to see it. The waits of 4.9 s and
  // then 0.1 s pin the change to the fifth second.
  start({.data = data.path()});
  wait(4.9s);
  EXPECT_EQ(Main::_instance->menu, nullptr);
  wait(0.1s);
  EXPECT_TRUE(canReach("MainMenu/playBtn"));
  EXPECT_THAT(sounds(), ElementsAre("Melo"));
  EXPECT_FALSE(exists(saveFile));
}

TEST_F(ScreensTest, AnySaveRecordGivesAPlayableGame) {
  // The letters stand for chapters 1 to 10, 11 to 15 and 16 to 20. curChapter is the last one won,
  // while the pack levels name the next to play: 3, 2 and 9 give three c and an o, then one c and
  // an o, then five c. Values out of range or of the wrong type must still give a usable strip.
  const std::pair<const char*, const char*> records[]{
      {"{}", "o---------o----o----"},
      {R"({"curChapter": 3, "pack1Level": 2, "pack2Level": 9})", "ccco------co---ccccc"},
      {R"({"curChapter": 10, "pack1Level": 0, "pack2Level": 0})", "cccccccccco---------"},
      {R"({"curChapter": 25})", "cccccccccccccccccccc"},
      {R"({"curChapter": -4, "pack1Level": 1e300, "pack2Level": -2147483649})",
       "o---------ccccco----"},
      {R"({"curChapter": "x", "pack1Level": null, "pack2Level": [], "music": {}})",
       "o---------o----o----"},
      {"not a record", "o---------o----o----"},
  };
  for (const auto& [record, states] : records) {
    restartWith(record);
    tap("MainMenu/playBtn");
    EXPECT_EQ(strip("ChapterMenu"), states) << record;
    EXPECT_EQ(strip("WalktroughScreen"), states) << record;
    EXPECT_TRUE(info().music);
  }
}

TEST_F(ScreensTest, ProgressAndSettingsAreThereAfterARestart) {
  tap("MainMenu/playBtn");
  tap("ChapterMenu/chapter1");
  solveRoom(*this);
  restart();
  tap("MainMenu/optionsBtn");
  tap("OptionsMenu/musicBtn");

  restart();
  EXPECT_EQ(
      nlohmann::json::parse(std::ifstream(saveFile)),
      R"({"saved": true, "curChapter": 1, "pack1Level": 1, "pack2Level": 1, "music": 0, "effects": 1})"_json);
  EXPECT_EQ(volume("Melo"), 0);
  tap("MainMenu/optionsBtn");
  EXPECT_TRUE(canReach("OptionsMenu/musicOffBtn") && canReach("OptionsMenu/soundsBtn"));
}

TEST_F(ScreensTest, TheFirstTrackCountsInOrderAndTheOthersCountEveryWin) {
  restartWith(R"({"curChapter": 4})");
  // From 4, room 3 is behind and changes nothing; the first 5 is next in order and counts, the
  // second does not. Each win of 17 adds one to its pack, from 1 to 3, though it is the same room.
  for (const int number : {3, 5, 5, 17, 17}) win(number);
  restart();
  EXPECT_EQ(info(), (GameInfo{.curChapter = 5, .pack2Level = 3}));
}

TEST_F(ScreensTest, AWinCountsEvenWhenTheRoomIsLeftAsItFades) {
  start({.room = 16, .data = data.path()});
  room().roomReady();
  // The room is left while it still zooms, so the win must have been counted by roomReady()
  // itself. The three seconds give a leftover timer the time to show itself by its sound.
  leaveForMenu();
  wait(3s);
  EXPECT_EQ(info().pack2Level, 2);
  EXPECT_THAT(sounds(), Not(Contains("God")));
}

TEST_F(ScreensTest, AWinIsOnTheDeviceBeforeItsZoomEnds) {
  // A phone may end the app at any moment; what is on the device then is what the next run has.
  for (const auto& [number, stored] : {std::pair{9, GameInfo{.curChapter = 9}},
                                       {14, GameInfo{.pack1Level = 2}},
                                       {16, GameInfo{.pack2Level = 2}}}) {
    std::filesystem::remove(saveFile);
    // Room 9 counts just as the successor of 8, so its record must say 8; the packs start at level
    // 1, and one win makes that 2.
    restartWith(number == 9 ? R"({"curChapter": 8})" : "{}");
    win(number, 0.7s);
    EXPECT_EQ(Session::room(), number) << "the zoom is not over";
    restart();
    EXPECT_EQ(info(), stored) << "room " << number;
  }
}

TEST_F(ScreensTest, TheLogTellsWhatWasLoadedAndSavedWhichRoomAndWhichChapter) {
  using testing::IsSupersetOf;
  log.clear();
  restartWith(R"({"curChapter": 2, "music": 0})");
  EXPECT_THAT(log, IsSupersetOf({"curChapter: 2", "music: 0", "ChapterMenu init 0 1",
                                 "ChapterMenu init 19 20"}));
  EXPECT_THAT(log, Not(Contains(testing::StartsWith("saved:")))) << "as it was stored";

  tap("MainMenu/optionsBtn");
  tap("OptionsMenu/walktroughsBtn");
  tap("WalktroughScreen/next", 2);
  tap("WalktroughScreen/prev");
  EXPECT_THAT(log, Contains("current -------- 4"));
  tap("WalktroughScreen/backBtn");
  tap("OptionsMenu/backBtn");

  log.clear();
  tap("MainMenu/playBtn");
  tap("ChapterMenu/chapter4");
  tap("ChapterMenu/chapter3");
  room().roomReady();
  EXPECT_THAT(log, IsSupersetOf({"onChapterClick 4 2", "onChapterClick 3 1", "gotoRoom 3",
                                 "Saving data!", "saved: true", "curChapter: 3", "pack1Level: 1",
                                 "pack2Level: 1", "music: 0", "effects: 1"}));
  wait(0.8s);
  EXPECT_THAT(log, Contains("gotoRoom 4"));
}

TEST_F(ScreensTest, AFailedSaveIsLoggedAndThePlayGoesOn) {
  // A folder with content now stands at the save's own path, so no file can be written there or
  // put in its place. This needs the path to be free, as a first start leaves it.
  create_directories(saveFile / "in the way");
  win(1);
  EXPECT_THAT(log, Contains(testing::HasSubstr("cannot save")));
  EXPECT_EQ(info().curChapter, 1);
}

TEST_F(ScreensTest, TheFilesAndKeysOnDiskStayAsPlayersSavesHaveThem) {
  // A name or a key changed here loses every player's progress or settings.
  restartWith(R"({"curChapter": 25, "pack1Level": 4, "pack2Level": 7, "music": 0, "effects": 0})");
  EXPECT_EQ(
      info(),
      (GameInfo{
          .curChapter = 21, .pack1Level = 4, .pack2Level = 7, .music = false, .effects = false}));
  tap("MainMenu/optionsBtn");
  // Turning the music on makes the app write the whole record: curChapter 25 goes back as 21,
  // music as 1, and effects stays 0.
  tap("OptionsMenu/musicOffBtn");
  wait(6s);  // The rating prompt counts the launch.

  const std::pair<const char*, nlohmann::json> files[]{
      {"Thrennic117.json",
       R"({"saved": true, "curChapter": 21, "pack1Level": 4, "pack2Level": 7, "music": 1,
           "effects": 0})"_json},
      {"Quorlith3_zarn_so.json",
       R"({"hands": 1, "isRated": false, "isAlreadyClickRatePromt": false,
           "isAlreadyTrySequel": false, "isGetRewardByRate": false, "levels": 1,
           "game_cur_level": 0, "game_cur_hints": -999})"_json},
      {"air.com.zarn.apps.Quorlith3.rating.json", R"({"launches": 1})"_json},
  };
  for (const auto& [name, content] : files) {
    std::ifstream file(data.path() / name);
    // Without exceptions, a missing or broken file parses to a discarded value, which equals none
    // of these contents, so the failure names the file and the loop goes on.
    EXPECT_EQ(nlohmann::json::parse(file, nullptr, false), content) << name;
  }
}

TEST_F(ScreensTest, EffectsAndMusicAreSwitchedApartAndComeBackAsTheyWere) {
  tap("MainMenu/optionsBtn");
  tap("OptionsMenu/soundsBtn");
  EXPECT_EQ(volume("Click"), 0);
  EXPECT_DOUBLE_EQ(volume("Melo"), 0.6);

  // The background silences the music; the foreground has to bring it back at 0.6 without waking
  // the effects that the player switched off.
  session().run("background");
  EXPECT_EQ(volume("Melo"), 0);
  session().run("foreground");
  EXPECT_EQ(volume("Click"), 0);
  EXPECT_DOUBLE_EQ(volume("Melo"), 0.6);

  tap("OptionsMenu/musicBtn");
  tap("OptionsMenu/soundsOffBtn");
  EXPECT_EQ(volume("Click"), 1);
  EXPECT_EQ(volume("Melo"), 0);
}

TEST_F(ScreensTest, TheStripStopsOnWholeButtonsAndIgnoresLockedOnes) {
  const auto isFocused = [](int chapter) {
    const View& button = view("ChapterMenu/chapter", chapter);
    // Exact equality holds just for a strip at rest, hence the half second of waiting after the
    // taps on next.
    return button.localToStage({}).x == 480 && button.scaleX() == 1;
  };
  tap("MainMenu/playBtn");
  // Nothing comes before chapter 1, so this tap must not count: the three steps that follow lead
  // to 4, not to 3.
  tap("ChapterMenu/prev");
  tap("ChapterMenu/next", 3);
  wait(0.5s);
  EXPECT_TRUE(isFocused(4));
  sounds();
  tap("ChapterMenu/chapter4");
  EXPECT_EQ(Session::room(), 0);
  EXPECT_THAT(sounds(), IsEmpty());

  tap("ChapterMenu/next", 30);
  wait(0.5s);
  EXPECT_TRUE(isFocused(20));
  tap("ChapterMenu/backBtn");
  tap("MainMenu/playBtn");
  EXPECT_TRUE(isFocused(1));
}

TEST_F(ScreensTest, OnlyTheChapterInTheMiddleIsLargeAlsoWhenAWinRefreshesTheStrips) {
  const auto large = [](const std::string& screen) {
    std::vector<int> chapters;
    for (int chapter = 1; chapter <= 20; ++chapter) {
      if (view(screen + "/chapter", chapter).scaleX() == 1) chapters.push_back(chapter);
    }
    return chapters;
  };
  tap("MainMenu/playBtn");
  tap("ChapterMenu/next", 4);
  // Going to 5 and back makes each button on the way large for a while, so one that failed to
  // shrink again would show up in the list.
  tap("ChapterMenu/prev", 4);
  wait(0.5s);
  tap("ChapterMenu/chapter1");
  room().roomReady();
  wait(0.8s);

  tap("Inventory/options");
  tap("OptionsMenu/chaptersBtn");
  EXPECT_THAT(large("ChapterMenu"), ElementsAre(1)) << "where it was left";
  tap("ChapterMenu/next");
  wait(0.5s);
  EXPECT_THAT(large("ChapterMenu"), ElementsAre(2));
  tap("ChapterMenu/backBtn");
  tap("Inventory/options");
  tap("OptionsMenu/walktroughsBtn");
  EXPECT_THAT(large("WalktroughScreen"), ElementsAre(1));
}

TEST_F(ScreensTest, AWalkthroughMutesTheGameUntilItIsBackInFront) {
  tap("MainMenu/optionsBtn");
  tap("OptionsMenu/howToPlayBtn");
  tap("HowToPlay/back");
  tap("OptionsMenu/walktroughsBtn");
  tap("WalktroughScreen/chapter2");
  EXPECT_THAT(session().takeLinks(), IsEmpty());
  tap("WalktroughScreen/chapter1");
  EXPECT_EQ(session().takeLinks().size(), 1);
  EXPECT_EQ(volume("Melo"), 0);
  // Stands for the player going off to the link and returning; the return is what ends the mute.
  session().run("background");
  session().run("foreground");
  EXPECT_GT(volume("Melo"), 0);
}

}  // namespace
}  // namespace play
