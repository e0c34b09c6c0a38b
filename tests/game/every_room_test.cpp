// What holds for every room that has a solution: it can be won, and random play cannot break it.
#include <gtest/gtest-spi.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <regex>
#include <sstream>

#include "game/game_test.h"
#include "play/reach.h"
#include "play/solution.h"
#include "tolvane/game.h"
#include "tolvane/ui/inventory.h"

namespace play {
namespace {

namespace fs = std::filesystem;
using tolvane::Game;

class EveryRoom : public GameTest, public testing::WithParamInterface<int> {
 protected:
  std::vector<std::string> solveWith(std::uint64_t seed) {
    start({.room = GetParam(), .seed = seed});
    solveRoom(*this);
    return session().commands();
  }
};

TEST_P(EveryRoom, IsWonThroughThePointerUnderAnySeed) {
  for (std::uint64_t seed = 0; seed < 5; ++seed) {
    SCOPED_TRACE(seed);
    solveWith(seed);
    EXPECT_EQ(Session::room(), GetParam() + 1);
    EXPECT_THAT(items(), IsEmpty());
  }
  EXPECT_THAT(smallTargets(), IsEmpty());
}

TEST_P(EveryRoom, IsWonByReplayingThePlainCommands) {
  const auto commands = solveWith(7);
  start({.room = GetParam(), .seed = 7});
  for (const std::string& command : commands) session().run(command);
  EXPECT_EQ(Session::room(), GetParam() + 1);
}

std::string textUnder(const fs::path& path) {
  if (!fs::is_directory(path)) return (std::ostringstream() << std::ifstream(path).rdbuf()).str();
  std::string text;
  for (const auto& entry : fs::directory_iterator(path)) text += textUnder(entry);
  return text;
}

std::set<std::string> matches(const std::string& text, const std::string& pattern) {
  const std::regex regex(pattern);
  return {std::sregex_token_iterator(text.begin(), text.end(), regex, 1), {}};
}

TEST_P(EveryRoom, HasEverySoundAndItemThatItsCodeNames) {
  const std::string number = std::to_string(GetParam());
  const fs::path game = fs::path(QUORLITH_SOURCE) / "src/tolvane";
  const std::string code = textUnder(game / "rooms" / ("room" + number));
  for (const std::string& sound :
       matches(code, R"re((?:Play\([^"\n]*|playLoop\(|\.sound = )"(\w+)")re")) {
    EXPECT_TRUE(Engine::mixer().play(sound, 0s, 1, 1)) << sound;
  }
  for (const std::string& type : matches(code, R"re("(Item\w+\d)")re")) {
    const engine::Rect bounds = View(type).localBounds();
    EXPECT_LE(std::max(bounds.width, bounds.height), 77) << type;
  }
}

/// Plays part of the solution, so that late states are met too, then does anything at all, and then
/// finishes the room from where it stopped.
class RandomPlay : public EveryRoom {
 protected:
  /// QUORLITH_RANDOM_ACTIONS asks for a longer play.
  static int actionsWanted() {
    const char* given = std::getenv("QUORLITH_RANDOM_ACTIONS");
    return given != nullptr ? std::stoi(given) : 1250;
  }
  /// The same seeds each time, unless QUORLITH_RANDOM_SEED gives one, or "fresh" for a new one.
  static std::uint64_t seedFor(int room) {
    const std::string given =
        std::getenv("QUORLITH_RANDOM_SEED") != nullptr ? std::getenv("QUORLITH_RANDOM_SEED") : "";
    if (given.empty()) return static_cast<std::uint64_t>(room);
    if (given == "fresh")
      return std::random_device()() * 1000ULL + static_cast<std::uint64_t>(room);
    return std::stoull(given);
  }
  /// The boards are shuffled as in CI, unless the seeds are chosen.
  std::uint64_t boardSeed() const {
    return std::getenv("QUORLITH_RANDOM_SEED") != nullptr ? seed : 1;
  }

  Point anywhere() { return {chance.below(980) - 10.0, chance.below(560) - 10.0}; }

  /// Mostly on something that reacts, and mostly not on the way out of the room.
  Point somewhere() {
    const auto leadsAway = [](const View& view) {
      const std::string path = view.path();
      if (path.starts_with("OptionsMenu/") || path.starts_with("ChapterMenu/"))
        return view.name() != "backBtn";
      return view.parent()->name() == "Inventory" && !view.name().starts_with("Item");
    };
    auto target = anyTarget(chance);
    for (int tries = 0; tries < 10 && target && leadsAway(*target->view); ++tries)
      target = anyTarget(chance);
    if (!target || chance.below(6) == 0) return anywhere();
    if (chance.below(3) > 0) return target->point;
    const engine::Rect area = target->view->stageBounds();
    return {area.x + area.width * chance.uniform(), area.y + area.height * chance.uniform()};
  }

  void wander() {
    pressAt(somewhere());
    for (int moves = chance.below(6); moves > 0; --moves) {
      const Point near =
          Engine::stage().pointer() + Point::polar(chance.below(150), chance.below(360));
      moveTo(chance.below(4) == 0 ? anywhere() : near);
    }
    if (chance.below(8) == 0) wait(Seconds(chance.uniform()));
    if (chance.below(8) > 0) release();
  }

  void actOnce() {
    const int roll = chance.below(100);
    if (session().host().alert()) return session().run("key back");
    if (roll < 62) return tapAt(somewhere());
    if (roll < 77) return wander();
    if (roll < 97) return wait(Seconds(chance.uniform() * (roll < 90 ? 0.3 : 2)));
    if (roll < 98) return session().run("key back");
    session().run("background");
    session().run("foreground");
  }

  static void checkInvariants() {
    const tolvane::Room* current = Game::_instance->room();
    if (current == nullptr) {
      for (const char* sound : {"Wind", "ClicksLoop", "Christmass"}) {
        ASSERT_FALSE(loops(sound)) << sound << " has outlived its room";
      }
    } else if (!current->won() && current->topCloseup() != nullptr) {
      ASSERT_NE(current->backBtn(), nullptr) << current->topCloseup()->name() << " has no way back";
    }
  }

  /// The save record of a player who has come as far as this room, whose chapter is open.
  std::string record() const {
    const int room = GetParam();
    if (room <= 10) return R"({"curChapter": )" + std::to_string(room - 1) + "}";
    if (room <= 15) return R"({"pack1Level": )" + std::to_string(room - 10) + "}";
    return R"({"pack2Level": )" + std::to_string(room - 15) + "}";
  }
  /// On a fresh data folder, as the replay has it.
  void startRun() {
    running.reset();
    data.emplace();
    std::ofstream(data->path() / "Thrennic117.json") << record();
    start({.room = GetParam(), .seed = boardSeed(), .data = data->path()});
  }

  /// Wins the room from where the play has left it: the room it is in, or, where the menus have
  /// taken its place, this one again from the chapter strip. A run that has quit the app starts it
  /// again on the same save.
  void finish() {
    if (session().host().exitRequested()) {
      relaunched = true;
      start({.seed = boardSeed(), .data = data->path()});
      wait(5s);
    }
    try {
      const int won = finishRoom(*this, GetParam());
      EXPECT_EQ(Session::room(), won + 1);
    } catch (const std::exception& error) {
      ADD_FAILURE() << "the room cannot be finished: " << error.what();
    }
  }

  std::string script() const {
    std::string lines;
    for (const std::string& command : running->commands()) lines += command + '\n';
    return lines;
  }

  std::uint64_t seed = seedFor(GetParam());
  engine::Random chance{seed};
  std::optional<ScratchFolder> data;
  bool relaunched = false;
};

// An item given straight into a full inventory is dropped, and only the log says so: the watch on
// it is what fails a random run that drops one.
using WatchedRunTest = GameTest;

TEST_F(WatchedRunTest, FailsAtAnItemDroppedForWantOfASlot) {
  start({.room = 2});
  EXPECT_NONFATAL_FAILURE(
      for (const char* type
           : {"ItemTip1", "ItemHandle1", "ItemScissors2", "ItemCardboard2", "ItemPlasticine2",
              "ItemKeyBrown2", "ItemKeyGreen2"}) { tolvane::Inventory::addItem(type, {}); },
      "No slot is free for ItemKeyGreen2");
}

TEST_P(RandomPlay, LeavesTheRoomWinnable) {
  constexpr int ACTIONS_PER_RUN = 125;
  const auto solution = solveWith(boardSeed());
  for (int run = 0; run * ACTIONS_PER_RUN < actionsWanted(); ++run) {
    startRun();
    relaunched = false;
    const int head = chance.below(static_cast<int>(solution.size()));
    for (int i = 0; i < head; ++i) session().run(solution[i]);
    for (int i = 0; i < ACTIONS_PER_RUN && !HasFailure() && !session().host().exitRequested();
         ++i) {
      EXPECT_NO_THROW(actOnce());
      checkInvariants();
    }
    if (!HasFailure()) session().run("release");  // A press that the play has left held.
    const std::string commands = script();
    if (!HasFailure()) finish();
    ASSERT_FALSE(HasFailure()) << "seed " << seed << ", run " << run
                               << "; replay with drive --seed " << boardSeed() << " --room "
                               << GetParam() << " --data DIR, where DIR/Thrennic117.json holds "
                               << record() << (relaunched ? ", then start drive again on DIR" : "")
                               << ", and then solve:\n"
                               << commands;
  }
}

std::string roomName(const testing::TestParamInfo<int>& info) {
  return "Room" + std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(, EveryRoom, testing::ValuesIn(solvedRooms()), roomName);
INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::ValuesIn(solvedRooms()), roomName);

}  // namespace
}  // namespace play
