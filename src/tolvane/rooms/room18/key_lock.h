// The glove box's lock: a key that keeps falling back must be turned into a narrow band five times.
#pragma once

#include <vector>

#include "tolvane/engine_names.h"

namespace tolvane::room18 {

struct KeyTurns {
  static constexpr int NEEDED = 5;
  /// In degrees. A turn counts when it ends above the band's start, and not above its end.
  static constexpr double TURN = 90;
  static constexpr double BAND_START = 230;
  static constexpr double BAND_END = 280;
  static constexpr double FALL_PER_SECOND = 50;

  double angle = 0;
  int curCount = 0;

  void turn();
  void fall(Seconds time);
  bool overTurned() const { return angle > BAND_END; }
  bool open() const { return curCount == NEEDED; }
};

class KeyLock {
 public:
  /// The panel holds "key", "counter/t", the lamps "lamps/l1" to "l5" and "lost", the look of
  /// lamps whose count was just lost. `opened` runs once.
  KeyLock(View& panel, Action opened);
  KeyLock(const KeyLock&) = delete;

 private:
  void onKeyClick();
  void onFrame();
  void draw() const;
  /// Flashes the lost lamps when a count above 0 has just dropped to 0.
  void showLoss(int countBefore);

  KeyTurns turns_;
  View& key_;
  TextField& counter_;
  std::vector<View*> lamps_;
  View& lost_;
  int losses_ = 0;
  Action opened_;
};

}  // namespace tolvane::room18
