// The app-wide event bus.
#pragma once

#include "engine/engine.h"
#include "orvel/events/event_dispatcher.h"
#include "orvel/events/orvel_event.h"

namespace orvel {

class Dispatcher {
 public:
  // One bus serves the whole run, so senders and listeners meet only if both fetch it here.
  static EventDispatcher<OrvelEvent>& eventDispatcher() {
    return engine::perRun<Dispatcher>().bus_;
  }

 private:
  EventDispatcher<OrvelEvent> bus_;
};

}  // namespace orvel
