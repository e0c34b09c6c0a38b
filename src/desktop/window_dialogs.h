// Alerts and the share sheet, drawn in the window one at a time.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/view.h"
#include "platform/dialogs.h"

namespace desktop {

/// A layer of the stage's overlay. An open dialog takes all pointer input; the game runs on.
class WindowDialogs final : public engine::View, public platform::Dialogs {
 public:
  using Copier = std::function<void(const std::string& text)>;

  /// `copy`, when given, receives the share sheet's text in place of the clipboard.
  explicit WindowDialogs(Copier copy = {});

  bool supportsAlerts() const override { return true; }
  void showAlert(platform::Alert alert, Answer answer) override;
  void showShareSheet(const std::string& title, const std::string& text,
                      const std::string& prompt) override;

  /// What the open dialog says, if one is open.
  std::optional<platform::Alert> current() const;
  /// Presses a button of the open dialog. Throws `std::out_of_range` when there is no such button.
  void answer(std::size_t button);
  /// Closes the open dialog without an answer. False when none is open.
  bool dismiss();

 private:
  struct Dialog {
    platform::Alert alert;
    std::string tab;  ///< A word above the panel; alerts have none.
    Answer answer;
  };

  void enqueue(Dialog dialog);
  void present(const Dialog& dialog);

  Copier copy_;
  std::deque<Dialog> queue_;  ///< The first one is open.
};

}  // namespace desktop
