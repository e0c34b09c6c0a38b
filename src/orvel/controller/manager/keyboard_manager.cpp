/*
 * Listens to the stage's keys from initialize on, and builds the debug overlay only when it is
 * first asked for.
 */
#include "orvel/controller/manager/keyboard_manager.h"

#include "orvel/model/lib_consts.h"
#include "orvel/model/native/native_bridge_util.h"
#include "orvel/movie_monitor.h"
#include "orvel/utils/log.h"

namespace orvel {

void KeyboardManager::initialize() {
  LibConsts::get().stage->keyDown.connect(*this,
                                          [this](engine::KeyEvent& event) { onKeyDown(event); });
}

void KeyboardManager::onKeyDown(engine::KeyEvent& event) {
  if (event.key == engine::Key::Back) {
    Log::traced("onKeyDown");
    // Marks the key as handled, so that the exit request replaces the default reaction to back.
    event.defaultPrevented = true;
    NativeBridgeUtil::exitGame();
  } else if (event.key == engine::Key::Menu && LibConsts::get().isDebug) {
    toggleMonitor();
  }
}

void KeyboardManager::toggleMonitor() {
  if (!monitor_) {
    monitor_ = LibConsts::get().stage->make<MovieMonitor>();
    // A new overlay is hidden first because the toggle below inverts its state: the first press
    // then shows it.
    monitor_->hide();
  }
  monitor_->setVisible(!monitor_->visible());
  if (monitor_->visible()) monitor_->raise();
}

}  // namespace orvel
