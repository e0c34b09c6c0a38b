// The platform's alert, with a callback for each button.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "orvel/model/native/native_bridge.h"

namespace orvel {

class MyDialogForIosAndAndroid final : public NativeBridge {
 public:
  static MyDialogForIosAndAndroid& getInstance() {
    return engine::perRun<MyDialogForIosAndAndroid>();
  }

  /// Returns at once. Button i calls `callbacks[i]`, if the list is that long and holds one there.
  void showAlert(const std::string& title, const std::string& message,
                 const std::vector<std::string>& buttons,
                 std::vector<engine::Action> callbacks = {});
};

}  // namespace orvel
