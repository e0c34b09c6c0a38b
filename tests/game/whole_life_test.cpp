// One run from the splash to the end screen, through the pointer alone.
#include "game/game_test.h"
#include "play/solution.h"
#include "tolvane/main.h"

namespace play {
namespace {

using WholeLifeTest = GameTest;

TEST_F(WholeLifeTest, LeadsFromTheCribToTheEndAndBackToTheMenu) {
  const ScratchFolder data;
  start({.seed = 20, .data = data.path()});
  wait(5s);
  tap("MainMenu/playBtn");
  tap("ChapterMenu/chapter1");
  for (int number = 1; number <= 20; ++number) {
    // Ends the test at the first room that does not follow, since every later step builds on it.
    ASSERT_EQ(Session::room(), number);
    solveRoom(*this);
  }

  EXPECT_THAT(session().host().alert().value().message,
              testing::HasSubstr("Try to beat my Highscore"));
  session().run("key back");
  waitFor("EndScreen/proceed");
  tap("EndScreen/proceed");
  tap("MainMenu/playBtn");
  EXPECT_TRUE(canReach("ChapterMenu/chapter11"));

  start({.data = data.path()});
  wait(5s);
  // Twenty wins leave curChapter at 10, the end of the first track. The packs start at 1 and gain
  // one for each of their five rooms, which makes 6.
  EXPECT_EQ(tolvane::Main::_instance->gameInfo,
            (tolvane::GameInfo{.curChapter = 10, .pack1Level = 6, .pack2Level = 6}));
}

}  // namespace
}  // namespace play
