// The hardware keys: back asks whether to quit, and menu toggles the debug overlay.
#pragma once

#include "engine/engine.h"

namespace orvel {

class KeyboardManager : engine::Owner {
 public:
  static KeyboardManager& getInstance() { return engine::perRun<KeyboardManager>(); }

  void initialize();

 private:
  void onKeyDown(engine::KeyEvent& event);
  void toggleMonitor();

  engine::Ref<engine::View> monitor_;
};

}  // namespace orvel
