// The component that now and then asks the player for a rating.
#pragma once

#include <string>

namespace platform {

class RatingPrompt {
 public:
  struct Setup {
    std::string appId;  ///< The app's store identifier.
    std::string title;
    std::string message;
    std::string rateLabel;
    std::string remindLabel;
    std::string cancelLabel;
    int firstLaunch = 0;          ///< The first launch that asks, counted from 1.
    int pauseAfterRemind = 0;     ///< The launches left in peace after the remind button.
    int pauseAfterDismissal = 0;  ///< The same after a prompt that got no answer.
    std::string reviewLink;       ///< What the rate button opens.
  };

  virtual ~RatingPrompt() = default;

  virtual void setUp(Setup setup) = 0;

  /// Counts a launch and shows the prompt if it is due.
  virtual void onLaunch() = 0;
};

}  // namespace platform
