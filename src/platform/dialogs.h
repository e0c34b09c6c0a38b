// The system's own dialogs: alerts and the share sheet.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct Alert {
  std::string title;
  std::string message;
  std::vector<std::string> buttons;  ///< The labels, in display order.

  bool operator==(const Alert&) const = default;
};

/// Every operation returns at once. Dialogs that come together are shown one after the other.
class Dialogs {
 public:
  using Answer = std::function<void(std::size_t button)>;

  virtual ~Dialogs() = default;

  virtual bool supportsAlerts() const = 0;

  /// `answer` gets the index of the pressed button. A dismissed alert is never answered.
  virtual void showAlert(Alert alert, Answer answer) = 0;

  /// Offers `text` for sharing under the heading `prompt`. No result comes back.
  virtual void showShareSheet(const std::string& title, const std::string& text,
                              const std::string& prompt) = 0;
};

}  // namespace platform
