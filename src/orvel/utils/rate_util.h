// Sets up the platform's rating prompt and tells it of the launch. When to ask is its decision.
#pragma once

namespace orvel {

class RateUtil {
 public:
  static void init();
  /// Only the first call of a run counts as a launch.
  static void onAppActivate();

 private:
  bool isAlreadyOnLaunch_ = false;
};

}  // namespace orvel
