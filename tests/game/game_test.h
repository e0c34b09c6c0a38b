// The fixture of the game's tests: a run of the whole app, and a player at its pointer.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/log.h"
#include "play/player.h"
#include "play/session.h"
#include "tolvane/closeup.h"

namespace play {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;
using tolvane::Engine;

/// A run of the app whose log is watched: a sound without a file or a lost item fails the test.
struct WatchedRun {
  std::vector<std::string> log;
  bool mayLoseItems = false;
  engine::LogCapture capture{[this](std::string_view line) {
    log.emplace_back(line);
    if (line.starts_with("Couldnt play") || (line.starts_with("No slot") && !mayLoseItems))
      ADD_FAILURE() << line;
  }};
  std::optional<Session> running{std::in_place, Options{}};
};

/// The test is the player, and begins on the splash.
class GameTest : public testing::Test, protected WatchedRun, protected Player {
 protected:
  GameTest() : Player(*running) {}

  Session& session() { return *running; }

  /// Ends the run and starts a new one.
  void start(const Options& options) {
    running.reset();
    running.emplace(options);
  }
  /// Starts in a room's scene, with the premise gone and no sound on record.
  void enter(int number, std::uint64_t seed = 0) {
    start({.room = number, .seed = seed});
    dismissNarrator();
    sounds();
  }

  /// Through the options, as a player leaves a room.
  void leaveForMenu() {
    tap("Inventory/options");
    tap("OptionsMenu/menuBtn");
  }

  /// Those started since the last call.
  std::vector<std::string> sounds() { return session().takeSounds(); }
  /// In close-up `number`, the item tapped on the target makes nothing happen, not even a sound.
  void expectRefused(int number, const std::string& item, const std::string& target) {
    open(number);
    select(item);
    sounds();
    tap(target);
    EXPECT_THAT(sounds(), IsEmpty()) << target;
  }
  /// Whether a looping sound still runs, muted or not.
  static bool loops(const std::string& sound) {
    return Engine::mixer().volumeOf(sound).has_value();
  }
  static bool inScene(std::string_view path) { return room().child(path).visible(); }
};

}  // namespace play
