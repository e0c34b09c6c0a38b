// The wrapper around the platform's share sheet.
#pragma once

#include <string>

#include "engine/engine.h"
#include "platform/services.h"

namespace orvel {

class MyShare {
 public:
  static MyShare& getInstance() { return engine::perRun<MyShare>(); }

  void shareText(const std::string& title, const std::string& text, const std::string& prompt) {
    dialogs_.showShareSheet(title, text, prompt);
  }

 private:
  platform::Dialogs& dialogs_ = *platform::services().dialogs;
};

}  // namespace orvel
