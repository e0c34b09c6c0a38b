// The screens around the game: main menu, options, how to play, and the end.
#pragma once

#include "tolvane/engine_names.h"

namespace tolvane {

/// A full screen of artwork with buttons.
class Screen : public View {
 protected:
  explicit Screen(const std::string& symbol);

  /// A tap on the button runs `action` and then plays "Click".
  void onButton(std::string_view name, Action action) const;
};

class MainMenu : public Screen {
 public:
  MainMenu();
};

class OptionsMenu : public Screen {
 public:
  OptionsMenu();

 private:
  /// A pair of buttons of which one shows, as the setting is on or off.
  void hookSwitch(std::string_view onName, std::string_view offName, bool& setting,
                  Action apply) const;
  void leaveForMenu();
};

class HowToPlay : public Screen {
 public:
  HowToPlay();
};

class EndScreen : public Screen {
 public:
  EndScreen();
};

}  // namespace tolvane
