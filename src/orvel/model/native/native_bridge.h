// The base of the wrappers around the platform's native services.
#pragma once

#include "orvel/events/event_dispatcher.h"
#include "orvel/events/orvel_event.h"

namespace orvel {

class INativeBridge {
 public:
  virtual ~INativeBridge() = default;

  virtual void initialize() = 0;
  virtual void dispose() = 0;
};

/// A wrapper that overrides an operation starts or releases its service, then calls this one's.
class NativeBridge : public EventDispatcher<OrvelEvent>, public INativeBridge {
 public:
  void initialize() override { isInitialized = true; }
  void dispose() override {}

  bool isInitialized = false;
};

}  // namespace orvel
