// Lifetimes: every listener, tween, tick and delayed call has an owner and ends with it.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "engine/ease.h"

namespace engine {

using Seconds = std::chrono::duration<double>;
using Action = std::function<void()>;

/// Expires when its owner ends.
using Lifetime = std::weak_ptr<const void>;

/// What a signal or the clock keeps for one callback.
struct Subscription {
  Lifetime owner;
  bool cancelled = false;

  bool live() const { return !cancelled && !owner.expired(); }
};

/// Ends a callback before its owner does. Letting go of the handle changes nothing.
class Connection {
 public:
  Connection() = default;
  explicit Connection(std::weak_ptr<Subscription> subscription)
      : subscription_(std::move(subscription)) {}

  bool active() const {
    const auto subscription = subscription_.lock();
    return subscription && subscription->live();
  }
  void cancel() const {
    if (const auto subscription = subscription_.lock()) subscription->cancelled = true;
  }

 private:
  std::weak_ptr<Subscription> subscription_;
};

class Owner {
 public:
  Owner() = default;
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  virtual ~Owner() = default;

  Lifetime lifetime() const { return life_; }

  /// Calls `action` once. Calls that fall due together run in the order they were asked for.
  Connection after(Seconds delay, Action action) const;
  Connection every(Seconds period, Action action) const;
  Connection everyTick(Action action) const;
  /// From the next tick on, calls `update` with the eased progress up to 1, then `done`.
  Connection animate(Seconds duration, Ease ease, std::function<void(double)> update,
                     Action done = {}) const;

 protected:
  /// Ends all that this object owns, ahead of its destruction.
  void endLifetime() { life_.reset(); }

 private:
  std::shared_ptr<const void> life_ = std::make_shared<char>();
};

/// A pointer to an owner that turns null when the owner ends.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T& target) : target_(&target), life_(target.lifetime()) {}

  T* get() const { return life_.expired() ? nullptr : target_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* target_ = nullptr;
  Lifetime life_;
};

/// As a base of `T`, gives it an `_instance`: its newest object, and null once that is gone.
template <class T>
class Instance {
 public:
  static inline T* _instance = nullptr;

  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;

 protected:
  // The `T` is still being built; only its address is taken here.
  __attribute__((no_sanitize("vptr"))) Instance() : self_(static_cast<T*>(this)) {
    _instance = self_;
  }
  ~Instance() {
    if (_instance == self_) _instance = nullptr;
  }

 private:
  T* self_;
};

/// Marks the time in which handlers run. What they drop stays in memory until it is over.
class Dispatch {
 public:
  Dispatch();
  Dispatch(const Dispatch&) = delete;
  Dispatch& operator=(const Dispatch&) = delete;
  ~Dispatch();

  /// Destroys `dropped` when the outermost dispatch ends, or at once when there is none.
  static void bury(std::unique_ptr<Owner> dropped);
};

}  // namespace engine
