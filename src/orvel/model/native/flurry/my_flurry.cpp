/*
 * Picks the wrapper for the running system and connects both wrapper layers to the platform's
 * analytics client.
 */
#include "orvel/model/native/flurry/my_flurry.h"

#include "orvel/model/lib_consts.h"
#include "platform/services.h"

namespace orvel {

void FlurryBridge::dispose() {
  platform::services().analytics->dispose();
  NativeBridge::dispose();
}

Iflurry& FlurryBridge::target() const { return *platform::services().analytics; }

void MyFlurry::initialize() {
  // A repeated call keeps the first wrapper.
  if (flurry_) return;
  if (LibConsts::get().isIOS) {
    flurry_ = std::make_unique<MyFlurryForIos>();
  } else {
    flurry_ = std::make_unique<MyFlurryForAndroid>();
  }
  flurry_->initialize();
}

void MyFlurry::dispose() {
  // Does nothing before `initialize`. The wrapper itself stays, so `target()` still has an object
  // to return.
  if (flurry_) flurry_->dispose();
}

}  // namespace orvel
