// All that the app reports to the analytics service: one session, and one event at its start.
#pragma once

namespace orvel {

class GameFlurry {
 public:
  static void init();
  static void startSession();

 private:
  bool inited_ = false;
};

}  // namespace orvel
