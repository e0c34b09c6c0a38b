// The framework's flags and counters, each written to its store as soon as it is set.
#pragma once

namespace orvel {

/// One key of the framework's store.
template <class T>
class Statistic {
 public:
  Statistic(const char* key, T value) : key_(key), value_(value) {}

  T get() const { return value_; }
  /// Writes the store, also when the value stays the same.
  void set(T value);
  /// Takes the stored value, or stores the default when there is none.
  void load();

 private:
  const char* key_;
  T value_;
};

struct MyStatistics {
  /// Needs `SHARED_OBJECT_NAME` of `LibConsts`.
  void initialize();

  // Those that nothing reads are part of the store's format.
  Statistic<int> hands{"hands", 1};
  Statistic<bool> isRated{"isRated", false};
  Statistic<bool> isAlreadyClickRatePromt{"isAlreadyClickRatePromt", false};
  Statistic<bool> isAlreadyTrySequel{"isAlreadyTrySequel", false};
  Statistic<bool> isGetRewardByRate{"isGetRewardByRate", false};
  Statistic<int> levels{"levels", 1};
  Statistic<int> curLevel{"game_cur_level", 0};
  Statistic<int> hints{"game_cur_hints", -999};
};

}  // namespace orvel
