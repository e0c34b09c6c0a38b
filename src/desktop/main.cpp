// The game's entry point on a desktop: the command line, then the window.
#include "tolvane/main.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <random>

#include "desktop/devices.h"
#include "desktop/file_stores.h"
#include "desktop/folders.h"
#include "desktop/host.h"
#include "desktop/window.h"
#include "engine/log.h"

namespace {

constexpr auto TITLE = "Quorlith 3?";

std::string languageOfEnvironment() {
  // The order is that of POSIX: LC_ALL overrides LC_MESSAGES, which overrides LANG. A variable
  // that is set but empty counts as unset, so an empty LC_ALL still lets LANG decide.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (locale != nullptr && *locale != '\0') return desktop::languageOfLocale(locale);
  }
  return "en";
}

std::string faultOfServer(const std::string& url) {
  const bool web = url.starts_with("http://") || url.starts_with("https://");
  return web ? "" : url + " does not begin with http:// or https://";
}

int play(desktop::Settings settings, bool fullscreen) {
  if (settings.data.empty()) settings.data = desktop::userDataFolder();
  // A second copy on the same saves would write its older progress over the first one's.
  const desktop::FolderLock lock(settings.data);
  // The lock has three outcomes. Held elsewhere, the game stops before it touches the saves. Held
  // here, leftovers can be removed, since no other copy is using the folder. When locking itself
  // failed, the game still runs but removes nothing, as it cannot tell whether another copy is
  // there.
  if (lock.heldElsewhere()) {
    std::cerr << "quorlith: the game is already running with its data in " << settings.data.string()
              << '\n';
    return EXIT_FAILURE;
  }
  if (lock.held()) {
    desktop::FileStores::removeLeftovers(settings.data);
  } else {
    engine::log("Cannot lock " + settings.data.string() + ": " + lock.fault().message());
  }

  desktop::Window window(TITLE, fullscreen);
  settings.assets = desktop::assetsFolder();
  // The window must exist by now, because the size is that of the display it is on. Other devices
  // keep the screen size already in the settings.
  if (settings.device == "desktop") {
    settings.screenWidth = window.screenSize().x;
    settings.screenHeight = window.screenSize().y;
  }
  settings.seed = std::random_device()();
  settings.audio = true;

  // Declared after the lock and the window, the host is destroyed before either, so the folder
  // stays locked until the host is gone.
  desktop::Host host(settings);
  host.launch<tolvane::Main>();
  window.run(host);
  return EXIT_SUCCESS;
}

int run(int argc, char** argv) {
  // The locale's language is only the starting value: the parser writes to the same field, and
  // does so only when --language is given.
  desktop::Settings settings{.language = languageOfEnvironment()};
  std::string data;
  bool fullscreen = false;

  CLI::App app(std::string(TITLE) + " - escape from twenty rooms of one life.", "quorlith");
  app.footer("Escape is the back key and F1 the menu key.");
  app.add_option("--data", data, "Keep progress and settings here, not in ~/.local/share/quorlith")
      ->option_text("DIR");
  app.add_option("--language", settings.language,
                 "Language of the dialogs: en, zh-CN, zh-TW, ru or it (default: the locale's)")
      ->option_text("CODE");
  app.add_option("--server", settings.server, "Ask this promotion server for the ad manifest")
      ->check(faultOfServer)
      ->option_text("URL");
  app.add_flag("--fullscreen", fullscreen, "Fill the screen");
  app.add_option("--device", settings.device,
                 "Behave as on this device: desktop (default), android, iphone or ipad")
      ->check(CLI::IsMember(desktop::deviceNames()))
      ->option_text("NAME");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    // Help ends the run with a success code. Other parse errors are not caught here; they reach
    // main, which prints them and returns a failure.
    return app.exit(help);
  }

  // Still empty without --data, which makes play() choose the user's data folder.
  settings.data = data;
  return play(settings, fullscreen);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& failure) {
    std::cerr << "quorlith: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
