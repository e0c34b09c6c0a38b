// How a movement speeds up and slows down.
#pragma once

namespace engine {

/// All but `Linear` are quadratic.
enum class Ease { Linear, In, Out, InOut };

constexpr double eased(Ease ease, double t) {
  switch (ease) {
    case Ease::In: return t * t;
    case Ease::Out: return 1 - (1 - t) * (1 - t);
    case Ease::InOut: return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::Linear: break;
  }
  return t;
}

}  // namespace engine
