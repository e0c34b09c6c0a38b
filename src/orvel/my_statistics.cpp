/*
 * Keeps each flag or counter in memory together with its entry in the shared JSON store. Setting
 * one writes through at once, while loading takes over the stored value or writes the default.
 * LibConsts must hold the store's name before either is called.
 */
#include "orvel/my_statistics.h"

#include <concepts>

#include "orvel/model/lib_consts.h"
#include "orvel/utils/json_values.h"
#include "orvel/utils/local_store_util.h"

namespace orvel {

template <class T>
void Statistic<T>::set(T value) {
  value_ = value;
  LocalStoreUtil::setProperty(LibConsts::get().SHARED_OBJECT_NAME, key_, value);
}

template <class T>
void Statistic<T>::load() {
  const nlohmann::json& store = LocalStoreUtil::getStoreData(LibConsts::get().SHARED_OBJECT_NAME);
  const auto stored = store.find(key_);
  if (stored == store.end()) {
    set(value_);
  } else if constexpr (std::same_as<T, bool>) {
    // Accepts other JSON types as well: a stored 1 loads as true.
    value_ = toFlag(*stored);
  } else {
    value_ = toWholeNumber(*stored);
  }
}

// The template's bodies are in this file, so a further value type needs its own line here.
template class Statistic<bool>;
template class Statistic<int>;

void MyStatistics::initialize() {
  hands.load();
  isRated.load();
  isAlreadyClickRatePromt.load();
  isAlreadyTrySequel.load();
  isGetRewardByRate.load();
  levels.load();
  curLevel.load();
  hints.load();
}

}  // namespace orvel
