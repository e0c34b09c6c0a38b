// The app's document object: owns the screens, the save record and the running game.
#pragma once

#include "orvel/app/root.h"
#include "tolvane/engine_names.h"
#include "tolvane/local_storage.h"

namespace tolvane {

class ChapterMenu;
class EndScreen;
class Game;
class HowToPlay;
class MainMenu;
class OptionsMenu;
class WalktroughScreen;

/// Fills the framework's configuration hub, which has to happen before `Root` starts.
struct Configuration {
  Configuration();
};

class Main : Configuration, public orvel::Root, public engine::Instance<Main> {
 public:
  static constexpr int saveVersion = 17;

  Main();

  // The screens are null while the splash shows.
  MainMenu* menu = nullptr;
  OptionsMenu* options = nullptr;
  ChapterMenu* chapters = nullptr;
  View* more = nullptr;
  HowToPlay* howToPlay = nullptr;
  EndScreen* end = nullptr;
  WalktroughScreen* walktrough = nullptr;
  Game* game = nullptr;  ///< Null until a chapter is started.

  GameInfo gameInfo;

  void saveData();
  /// Replaces any running game by a new one, in which the caller then goes to a room.
  void gotoGame();
  /// Mutes the sounds until the app is next in the foreground, and opens a room's walkthrough.
  void playVideo(int level);
  void rateNowClick();

  void onPause();
  /// Sets the levels of effects and music from the save record.
  void onResume();

 private:
  void init();
  template <class Screen, class... Args>
  Screen* makeHidden(Args&&... args);

  View* videoBtn;
  View* amazonBg = nullptr;
};

}  // namespace tolvane
