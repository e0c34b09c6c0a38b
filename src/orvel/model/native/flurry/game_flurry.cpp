/*
 * Sets the analytics client up and opens its session with the platform's key, then logs the screen
 * size as an event. `startSession` is enough by itself, since it runs `init` when that has not
 * happened.
 */
#include "orvel/model/native/flurry/game_flurry.h"

#include "orvel/model/lib_consts.h"
#include "orvel/model/native/flurry/my_flurry.h"
#include "platform/services.h"

namespace orvel {

void GameFlurry::init() {
  engine::perRun<GameFlurry>().inited_ = true;
  MyFlurry& flurry = MyFlurry::getInstance();
  // Must precede the setters: it creates the wrapper to which they are forwarded.
  flurry.initialize();
  flurry.setAppVersion(LibConsts::get().app_version);
  flurry.setEventLoggingEnabled(true);
  flurry.setSessionContinueSeconds(100);
}

void GameFlurry::startSession() {
  if (!engine::perRun<GameFlurry>().inited_) init();
  const LibConsts& consts = LibConsts::get();
  const platform::DeviceFacts& device = platform::services().device->facts();
  MyFlurry& flurry = MyFlurry::getInstance();
  flurry.startSession(consts.isIOS ? consts.FLURRY_API_KEY_IOS : consts.FLURRY_API_KEY_ANDROID);
  flurry.logEvent("Game started", {{"width", std::to_string(device.screenWidth)},
                                   {"height", std::to_string(device.screenHeight)}});
}

}  // namespace orvel
