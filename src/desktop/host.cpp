/*
 * Builds the platform's services and the engine in one `Parts` object and registers the services
 * for the app to find. The owner of a `Host` drives it from outside: `poll` completes requests,
 * `key`, `background` and `foreground` pass events to the stage, and `answer` presses a dialog's
 * button. Leaving is only asked for: the app, or an unused back key, sets a flag that
 * `exitRequested` reports.
 */
#include "desktop/host.h"

#include <SDL.h>

#include "desktop/devices.h"
#include "desktop/file_stores.h"
#include "desktop/launch_rating_prompt.h"
#include "desktop/logging_analytics.h"
#include "desktop/sample_ads/sample_ads.h"
#include "desktop/system_links.h"
#include "desktop/window_dialogs.h"
#include "engine/engine.h"
#include "platform/services.h"

namespace desktop {
namespace {

class HostApplication final : public platform::Application {
 public:
  explicit HostApplication(std::string server) : server_(std::move(server)) {
    while (server_.ends_with('/')) server_.pop_back();
  }

  std::optional<std::string> serverOverride() const override {
    return server_.empty() ? std::nullopt : std::optional(server_);
  }
  void keepAwake() override { SDL_DisableScreenSaver(); }
  void useAmbientAudio() override { SDL_SetHint(SDL_HINT_AUDIO_CATEGORY, "ambient"); }
  // Only sets the flag, so the code that called it runs on with the engine intact.
  void exit() override { exitRequested_ = true; }

  bool exitRequested() const { return exitRequested_; }

 private:
  std::string server_;
  bool exitRequested_ = false;
};

bool isMobile(const Settings& settings) { return settings.device != "desktop"; }

// Starts from the device's table entry; width and height are replaced independently, each only by
// a positive setting.
platform::DeviceFacts factsOf(const Settings& settings) {
  platform::DeviceFacts facts = deviceFacts(settings.device, settings.language);
  if (settings.screenWidth > 0) facts.screenWidth = settings.screenWidth;
  if (settings.screenHeight > 0) facts.screenHeight = settings.screenHeight;
  return facts;
}

}  // namespace

// Members are built in the order of declaration and destroyed in reverse, so moving one changes
// what is alive when. `engine` has to precede `ads` and `dialogs`, whose initialisers already use
// its stage.
struct Host::Parts {
  // These outlive the engine, so whatever ends with the run may use them to the last.
  HostApplication application;
  HostDevice device;
  FileStores stores;
  CurlHttp http;
  SystemLinks links;
  LaunchRatingPrompt ratingPrompt;
  LoggingAnalytics analytics;

  engine::Engine engine;

  // The layers of the overlay, bottom to top.
  SampleAds& ads;
  WindowDialogs& dialogs;

  explicit Parts(const Settings& settings)
      : application(settings.server),
        device(factsOf(settings), settings.wifi),
        stores(settings.data),
        http(settings.httpLimits),
        links(settings.openLink),
        analytics(isMobile(settings)),
        engine({.assets = settings.assets, .seed = settings.seed, .audio = settings.audio}),
        ads(stage().overlay().make<SampleAds>(isMobile(settings))),
        dialogs(stage().overlay().make<WindowDialogs>(settings.copyText)) {
    // Filled in last, once every service it points to exists. The pointers lead into this object,
    // so they are good only as long as it lives.
    platform::services() = {.ads = &ads,
                            .analytics = &analytics,
                            .application = &application,
                            .device = &device,
                            .dialogs = &dialogs,
                            .http = &http,
                            .links = &links,
                            .ratingPrompt = &ratingPrompt,
                            .stores = &stores};
  }
};

Host::Host(const Settings& settings) : parts_(std::make_unique<Parts>(settings)) {}

Host::~Host() = default;

engine::Stage& Host::stage() { return engine::Engine::stage(); }

void Host::poll() { parts_->http.poll(); }

bool Host::requestsPending() const { return parts_->http.pending(); }

void Host::finishRequests() {
  // Polls before each check, because a completion may start another request, which then keeps the
  // loop going. The wait ends early on network activity; 50 ms is its upper bound.
  for (poll(); requestsPending(); poll())
    parts_->http.waitForActivity(std::chrono::milliseconds(50));
}

void Host::key(engine::Key key) {
  const bool back = key == engine::Key::Back;
  // The order matters: `||` stops at the first that takes the key, so one press closes a dialog
  // and leaves the ad beneath it open.
  if (back && (parts_->dialogs.dismiss() || parts_->ads.closeFullScreenAd())) return;
  // The stage gets every key that was not taken above, but only an unhandled Back asks to exit.
  if (!stage().pressKey(key) && back) parts_->application.exit();
}

void Host::background() { stage().deactivate(); }

void Host::foreground() { stage().activate(); }

std::optional<platform::Alert> Host::alert() const { return parts_->dialogs.current(); }

void Host::answer(std::size_t button) { parts_->dialogs.answer(button); }

bool Host::exitRequested() const { return parts_->application.exitRequested(); }

}  // namespace desktop
