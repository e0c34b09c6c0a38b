/*
 * Composes two ready-made alerts on top of `MyDialogForIosAndAndroid`, pairing labels with
 * callbacks by position.
 */
#include "orvel/model/native/native_bridge_util.h"

#include "orvel/model/native/dialog/my_dialog_for_ios_and_android.h"
#include "orvel/utils/share_util.h"
#include "platform/services.h"

namespace orvel {

void NativeBridgeUtil::exitGame() {
  // Three buttons but two callbacks: "No" has index 2, past the end of the list, so pressing it
  // changes nothing.
  MyDialogForIosAndAndroid::getInstance().showAlert(
      "Quit Game", "Are you sure you want quit the game?", {"More Games", "Yes", "No"},
      {ShareUtil::MOREGAMES, [] { platform::services().application->exit(); }});
}

void NativeBridgeUtil::showDialog(const std::string& title, const std::string& message,
                                  const std::string& labelA, const std::string& labelB,
                                  engine::Action onA, engine::Action onB) {
  // Labels and callbacks are swapped together: button 0 is B and runs `onB`.
  MyDialogForIosAndAndroid::getInstance().showAlert(title, message, {labelB, labelA},
                                                    {std::move(onB), std::move(onA)});
}

}  // namespace orvel
