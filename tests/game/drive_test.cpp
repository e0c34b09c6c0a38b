// The commands and fields of drive, on which scripts rely.
#include <fstream>
#include <nlohmann/json.hpp>

#include "game/game_test.h"
#include "tolvane/ui/inventory.h"

namespace play {
namespace {

using nlohmann::json;
using DriveTest = GameTest;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

// Covers unknown words, missing, surplus and unreadable arguments, waits out of range, and
// commands that do not fit the moment, such as an answer without a question. /dev/full can be
// opened but fails on writing.
TEST_F(DriveTest, ABadCommandIsRefusedAndChangesNothing) {
  for (const char* command :
       {"", "jump", "tap 1", "tap a b", "tap 1 2 3", "wait -1", "wait 1e99", "key home", "answer 0",
        "release now", "shot", "shot /no/such/folder.png", "shot /dev/full", "solve"}) {
    EXPECT_ANY_THROW(session().answer(command)) << command;
  }
  // A refused command must not be recorded either, or replaying the record would fail at it.
  EXPECT_THAT(session().commands(), IsEmpty());
}

TEST_F(DriveTest, StateListsWhatCanBeReachedAndWhatHappenedSinceTheLastOne) {
  wait(5s);
  json state = session().answer("state");
  EXPECT_EQ(state["room"], 0);
  EXPECT_EQ(state["sounds"], json({"Melo"}));
  ASSERT_EQ(state["targets"].size(), 3);
  for (const json& target : state["targets"]) {
    // Taps by the reported coordinates, as a script would. If the button were not listed, nothing
    // would be tapped and the count of links below would fail.
    if (target["path"] == "MainMenu/bonusBtn") tapAt({target["x"], target["y"]});
  }

  session().run("key back");
  state = session().answer("state");
  // "Melo" was reported by the first state and is not repeated; the click and the link come from
  // the bonus button.
  EXPECT_EQ(state["sounds"], json({"Click"}));
  EXPECT_EQ(state["links"].size(), 1);
  EXPECT_EQ(state["alert"]["buttons"], json({"More Games", "Yes", "No"}));
  // Answers count from 0, so 1 is "Yes" and asks the app to quit.
  session().run("answer 1");
  EXPECT_TRUE(session().host().exitRequested());
}

TEST_F(DriveTest, ThePlayerRefusesWhatIsCovered) {
  wait(5s);
  tap("MainMenu/optionsBtn");
  // The options lie over the play button. The tap has to throw instead of landing on whatever is
  // on top.
  EXPECT_ANY_THROW(tap("MainMenu/playBtn"));
}

TEST_F(DriveTest, SolveFinishesTheRoomFromWhereTheCommandsLeftIt) {
  start({.room = 2});
  dismissNarrator();
  open(1);
  tap("plasticBtn");
  open(3);
  use("ItemPlasticine2", "btn");
  tap("btn");  // Half kneaded, with the lock's close-up open.
  const json solved = session().answer("solve");
  EXPECT_EQ(Session::room(), 3);

  // Replayed after the same commands, the answer's commands do the same.
  std::vector<std::string> commands = session().commands();
  // The commands were copied above, because this begins a new run. It starts without the steps
  // taken by hand, so the replay has to repeat those too.
  start({.room = 2});
  for (const std::string& command : commands) session().run(command);
  EXPECT_EQ(Session::room(), 3);
  EXPECT_FALSE(solved["commands"].empty());
}

TEST_F(DriveTest, SolveNamesTheStepThatItCannotTake) {
  start({.room = 2});
  dismissNarrator();
  open(1);
  tap("plasticBtn");
  tolvane::Inventory::_instance->removeItemOfType("ItemPlasticine2");  // As if it were lost.
  // The message begins with the step's name, followed by the item that the step lacks.
  EXPECT_THAT(
      [this] { session().answer("solve"); },
      ThrowsMessage<std::runtime_error>(StartsWith("mould the key in the lock: ItemPlasticine2")));
}

TEST_F(DriveTest, SolveFromTheMenusGoesBackToTheRoomPlayedLastThroughTheChapterStrip) {
  const ScratchFolder data;
  // Written before the start, so that the game finds it on loading. The temporary stream closes at
  // the end of the statement, and curChapter 2 opens room 3, as the chapters count from 0 here.
  std::ofstream(data.path() / "Thrennic117.json") << R"({"curChapter": 2})";
  start({.room = 3, .data = data.path()});
  dismissNarrator();
  leaveForMenu();
  tap("MainMenu/optionsBtn");  // The options over the menu are closed on the way.
  session().answer("solve");
  EXPECT_EQ(Session::room(), 4);
}

TEST_F(DriveTest, SolveFromTheMenusSaysWhyItCannotGoBack) {
  const auto solve = [this] { session().answer("solve"); };
  wait(5s);
  EXPECT_THAT(solve, ThrowsMessage<std::runtime_error>(HasSubstr("no room has been played")));
  // Starting in a room directly does not unlock its chapter, so the way back through the chapter
  // strip is barred.
  start({.room = 2});  // Its chapter is not open on a new save.
  dismissNarrator();
  leaveForMenu();
  EXPECT_THAT(solve, ThrowsMessage<std::runtime_error>(
                         HasSubstr("go back to room 2: chapter 2 is locked")));
}

}  // namespace
}  // namespace play
