// One-shot delayed calls that last as long as the run.
#pragma once

#include <chrono>
#include <tuple>
#include <utility>

#include "engine/engine.h"

namespace orvel {

class Delay : engine::Owner {
 public:
  /// The call cannot be cancelled. Calls with the same delay run in the order they were asked for.
  static void doIt(int milliseconds, engine::Action function) {
    engine::perRun<Delay>().after(std::chrono::milliseconds(milliseconds), std::move(function));
  }

  /// The function receives the further arguments together, as one tuple.
  template <class Function, class First, class... Rest>
  static void doIt(int milliseconds, Function function, First first, Rest... rest) {
    doIt(milliseconds, [=] { function(std::tuple(first, rest...)); });
  }
};

}  // namespace orvel
