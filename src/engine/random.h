// The one source of chance: a seed gives the same run on every platform.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed) : generator_(seed) {}

  /// From 0 up to, not including, 1.
  double uniform() { return static_cast<double>(generator_() >> 11) * 0x1p-53; }
  /// From 0 to `count` - 1.
  int below(int count) { return static_cast<int>(uniform() * count); }

 private:
  std::mt19937_64 generator_;
};

}  // namespace engine
