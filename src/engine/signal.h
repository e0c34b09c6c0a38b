// A list of listeners, each of which ends with its owner.
#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "engine/owner.h"

namespace engine {

/// A callback that takes either all of `Args` or nothing.
template <class... Args>
class Listener {
 public:
  Listener() = default;

  template <class F>
  requires(!std::same_as<F, Listener> && (std::invocable<F&, Args...> || std::invocable<F&>))
      Listener(F function) {
    if constexpr (std::invocable<F&, Args...>) {
      call_ = std::move(function);
    } else {
      call_ = [function = std::move(function)](Args...) mutable { function(); };
    }
  }

  /// An empty listener does nothing.
  void operator()(Args... args) const {
    if (call_) call_(args...);
  }

 private:
  std::function<void(Args...)> call_;
};

template <class... Args>
class Signal {
 public:
  Connection connect(const Owner& owner, Listener<Args...> listener) {
    std::erase_if(slots_, [](const auto& slot) { return !slot->live(); });
    slots_.push_back(std::make_shared<Slot>(Slot{{owner.lifetime()}, std::move(listener)}));
    return Connection(slots_.back());
  }

  /// A listener added meanwhile is not called, nor is one that was removed.
  void emit(Args... args) const {
    const Dispatch dispatch;
    const auto slots = slots_;
    for (const auto& slot : slots) {
      if (slot->live()) slot->listener(args...);
    }
  }

  void clear() {
    for (const auto& slot : slots_) slot->cancelled = true;
    slots_.clear();
  }

  bool connected() const {
    return std::any_of(slots_.begin(), slots_.end(), [](const auto& slot) { return slot->live(); });
  }

 private:
  struct Slot : Subscription {
    Listener<Args...> listener;
  };
  std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace engine
