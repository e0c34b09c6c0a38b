// The commands and fields of drive, on which scripts rely.
#include <nlohmann/json.hpp>

#include "game/game_test.h"

namespace play {
namespace {

using nlohmann::json;
using DriveTest = GameTest;

TEST_F(DriveTest, ABadCommandIsRefusedAndChangesNothing) {
  for (const char* command :
       {"", "jump", "tap 1", "tap a b", "tap 1 2 3", "wait -1", "wait 1e99", "key home", "answer 0",
        "release now", "shot", "shot /no/such/folder.png", "shot /dev/full", "solve"}) {
    EXPECT_ANY_THROW(session().answer(command)) << command;
  }
  EXPECT_THAT(session().commands(), IsEmpty());
}

TEST_F(DriveTest, StateListsWhatCanBeReachedAndWhatHappenedSinceTheLastOne) {
  wait(5s);
  json state = session().answer("state");
  EXPECT_EQ(state["room"], 0);
  EXPECT_EQ(state["sounds"], json({"Melo"}));
  ASSERT_EQ(state["targets"].size(), 3);
  for (const json& target : state["targets"]) {
    if (target["path"] == "MainMenu/bonusBtn") tapAt({target["x"], target["y"]});
  }

  session().run("key back");
  state = session().answer("state");
  EXPECT_EQ(state["sounds"], json({"Click"}));
  EXPECT_EQ(state["links"].size(), 1);
  EXPECT_EQ(state["alert"]["buttons"], json({"More Games", "Yes", "No"}));
  session().run("answer 1");
  EXPECT_TRUE(session().host().exitRequested());
}

TEST_F(DriveTest, ThePlayerRefusesWhatIsCovered) {
  wait(5s);
  tap("MainMenu/optionsBtn");
  EXPECT_ANY_THROW(tap("MainMenu/playBtn"));
}

}  // namespace
}  // namespace play
