// The framework's stock dialogs.
#pragma once

#include <string>

#include "engine/owner.h"

namespace orvel {

class NativeBridgeUtil {
 public:
  /// Asks whether to quit.
  static void exitGame();

  /// An alert with two buttons, in the order B, A.
  static void showDialog(const std::string& title, const std::string& message,
                         const std::string& labelA, const std::string& labelB,
                         engine::Action onA = {}, engine::Action onB = {});
};

}  // namespace orvel
