// The hints that the player has earned.
#pragma once

#include "engine/engine.h"
#include "orvel/model/lib_consts.h"
#include "orvel/my_statistics.h"

namespace orvel {

/// Goes on from the total that the framework's store kept from earlier runs.
class PhisicConstants {
 public:
  static int hints() { return state().hints_; }

  static void setHints(int hints) {
    state().hints_ = hints;
    LibConsts::get().statistics->hints.set(hints);
  }

 private:
  /// What the store holds until the first hint is earned.
  static constexpr int NONE_EARNED = -999;

  static PhisicConstants& state() { return engine::perRun<PhisicConstants>(); }

  static int earnedBefore() {
    const int stored = LibConsts::get().statistics->hints.get();
    return stored == NONE_EARNED ? 0 : stored;
  }

  int hints_ = earnedBefore();
};

}  // namespace orvel
