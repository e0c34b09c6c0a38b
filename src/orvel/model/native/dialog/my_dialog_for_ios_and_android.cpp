/*
 * Shows an alert through the platform's dialog service and routes the pressed button's index to
 * the callback at the same place in the list.
 */
#include "orvel/model/native/dialog/my_dialog_for_ios_and_android.h"

#include "orvel/utils/log.h"
#include "platform/services.h"

namespace orvel {

void MyDialogForIosAndAndroid::showAlert(const std::string& title, const std::string& message,
                                         const std::vector<std::string>& buttons,
                                         std::vector<engine::Action> callbacks) {
  platform::Dialogs& dialogs = *platform::services().dialogs;
  Log::traced("Native alerts supported:", dialogs.supportsAlerts());
  dialogs.showAlert({title, message, buttons},
                    [callbacks = std::move(callbacks)](std::size_t button) {
                      // For a short list or an empty entry the press is logged and nothing else
                      // happens.
                      if (button < callbacks.size() && callbacks[button]) callbacks[button]();
                      Log::traced("MyDialogForIosAndAndroid", "button", button);
                    });
}

}  // namespace orvel
