// The whole app without a window, moved only by plain commands such as "tap 400 300".
#pragma once

#include <iosfwd>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <vector>

#include "desktop/host.h"
#include "play/scratch_folder.h"

namespace engine {
class Offscreen;
}

namespace play {

struct Options {
  int room = 0;  ///< Start in that room, at the moment it is built; 0 starts on the splash.
  std::uint64_t seed = 0;
  std::filesystem::path data{};  ///< Empty for a fresh temporary folder.
  std::string device = "desktop";
  std::string language = "en";
  std::string server{};
};

/// What a player has seen of the room being played since it was entered.
struct Visit {
  const void* room = nullptr;
  std::set<std::string> items;  ///< Every item that has been in the inventory.
  bool premiseShown = false;
};

class Session : engine::Owner {
 public:
  explicit Session(const Options& options);
  ~Session() override;

  /// Runs one command. Throws at a bad one.
  nlohmann::json answer(const std::string& command);
  void run(const std::string& command);

  /// The input and waiting so far, which does the same when replayed under the same options.
  const std::vector<std::string>& commands() const { return commands_; }
  /// 0 before any room, and 21 at the end.
  static int room();
  /// As it stood after the last command.
  const Visit& visit() const { return visit_; }
  /// The number of the room played last, even when the menus have taken its place; 0 before any.
  int lastRoom() const { return lastRoom_; }

  /// Since the last time these were taken.
  std::vector<std::string> takeSounds();
  std::vector<std::string> takeLinks();

  desktop::Host& host() { return host_; }
  /// Made on first use.
  engine::Offscreen& screen();

 private:
  desktop::Settings settingsFor(const Options& options);
  void act(const std::string& verb, std::istream& arguments);
  nlohmann::json state();
  nlohmann::json solve();
  /// Takes note of what the last command has shown.
  void remember();

  ScratchFolder scratch_;
  std::vector<std::string> commands_;
  std::vector<std::string> sounds_;
  std::vector<std::string> links_;
  desktop::Host host_;
  std::unique_ptr<engine::Offscreen> screen_;
  Visit visit_;
  int lastRoom_ = 0;
};

}  // namespace play
