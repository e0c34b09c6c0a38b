// The hints earned in this run.
#pragma once

#include "engine/engine.h"
#include "orvel/model/lib_consts.h"
#include "orvel/my_statistics.h"

namespace orvel {

/// Starts at 0 in every run: the stored total is written, but never read back.
class PhisicConstants {
 public:
  static int hints() { return engine::perRun<PhisicConstants>().hints_; }

  static void setHints(int hints) {
    engine::perRun<PhisicConstants>().hints_ = hints;
    LibConsts::get().statistics->hints.set(hints);
  }

 private:
  int hints_ = 0;
};

}  // namespace orvel
