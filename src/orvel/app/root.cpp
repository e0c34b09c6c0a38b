#include "orvel/app/root.h"

#include "engine/engine.h"
#include "orvel/controller/manager/keyboard_manager.h"
#include "orvel/model/lib_consts.h"
#include "orvel/movie_monitor.h"
#include "orvel/utils/delay.h"
#include "orvel/utils/device_util.h"
#include "orvel/utils/log.h"
#include "orvel/utils/mobile.h"
#include "platform/services.h"

namespace orvel {
namespace {

using engine::Engine;

void readDeviceFacts() {
  LibConsts& consts = LibConsts::get();
  consts.isIOS = Mobile::isIOS();
  const std::string& os = platform::services().device->facts().os;
  Log::traced("os", os);
  if (const auto ios = IosDescription::parse(os)) {
    consts.os_version = ios->version;
    consts.isIOS7 = ios->majorVersion() >= 7;
    Log::traced("os_version", consts.os_version, "isIOS7", consts.isIOS7);
  }
}

}  // namespace

Root::Root() {
  LibConsts::get().root = this;
  readDeviceFacts();
  splash = &make(Splash);
  initialize();
}

Root::~Root() { LibConsts::get().root = nullptr; }

void Root::initialize() {
  const LibConsts& consts = LibConsts::get();
  KeyboardManager::getInstance().initialize();
  consts.stage->activated.connect(*this, [this] { onActivate(); });
  consts.stage->deactivated.connect(*this, [this] { onDeactivate(); });
  platform::services().application->useAmbientAudio();
  Delay::doIt(consts.SPLASH_TIME, [this] { removeSplash(); });
}

void Root::removeSplash() {
  if (splash != nullptr) std::exchange(splash, nullptr)->remove();
  if (Mobile::isIOS() && LibConsts::get().isDebug) m = &make<MovieMonitor>();
}

void Root::onDeactivate() {
  Log::traced("onDeactivate");
  LibConsts::get().isActvated = false;
  m_lastDeactiveTime = Engine::clock().milliseconds();
  Engine::mixer().setGlobalVolume(0);
}

void Root::onActivate() {
  Log::traced("onActivate");
  LibConsts::get().isActvated = true;
  platform::services().application->keepAwake();
  Engine::mixer().setGlobalVolume(1);
}

}  // namespace orvel
