// A source of events whose listeners register by the event's type.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/signal.h"

namespace orvel {

/// `Event` has a text member `type`. Events are delivered at once, inside `dispatchEvent`.
template <class Event>
class EventDispatcher : public engine::Owner {
 public:
  /// The listener ends with `owner`, and may leave out its argument.
  engine::Connection addEventListener(const std::string& type, const engine::Owner& owner,
                                      engine::Listener<const Event&> listener) {
    return listeners_[type].connect(owner, std::move(listener));
  }

  void dispatchEvent(const Event& event) const {
    if (const auto found = listeners_.find(event.type); found != listeners_.end()) {
      found->second.emit(event);
    }
  }

 private:
  std::map<std::string, engine::Signal<const Event&>> listeners_;
};

}  // namespace orvel
