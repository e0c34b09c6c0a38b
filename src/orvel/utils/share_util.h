// Everything that sends the player out of the app: stores, walkthrough videos and the share sheet.
#pragma once

#include <string>
#include <vector>

#include "engine/owner.h"

namespace orvel {

class ShareUtil : engine::Owner {
 public:
  /// Hooks `share_1` to the bus event "yesShare".
  static void init();

  // --- Stores

  /// Opens the store page of an app. On Android in China it opens the manifest's `sequel_app`.
  static void gotoMarket(const std::string& appId = {});
  static void MOREGAMES();
  /// Opens the review page if the manifest allows it, and the more-games page otherwise.
  static void rate();

  // --- Walkthrough videos

  /// The game hands these over: one per room, of the video site of the interface language.
  static void setVideoIds(std::vector<std::string> ids);
  /// Opens the video of a room, unless the manifest wants a rating first.
  static void walkthrough(int level = 1);
  /// Opens the video of the room last asked for, grants hints and counts the player as rated.
  static void showWalkthrough();
  /// Asks whether to run `showWalkthrough_ignore_rate`.
  static void walkthrough_ignore_rate();
  /// Opens the video of the room last asked for, and does nothing else.
  static void showWalkthrough_ignore_rate();

  // --- Sharing

  /// Puts the challenge text into the share sheet.
  static void share_1();

 private:
  std::vector<std::string> videoIds_;
  int level_ = 1;  ///< The room last asked for.
};

}  // namespace orvel
