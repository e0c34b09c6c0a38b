// One run of the app on a desktop, without a window: the engine and the platform's services.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "desktop/curl_http.h"
#include "engine/stage.h"
#include "platform/dialogs.h"

namespace desktop {

struct Settings {
  std::filesystem::path assets{};  ///< Holds art/, fonts/ and sound/.
  std::filesystem::path data{};    ///< Where the stores are kept.
  std::string device = "desktop";  ///< One of `deviceNames()`.
  std::string language = "en";
  std::string server{};  ///< The promotion server; empty for the build's own.
  std::uint64_t seed = 0;
  bool audio = false;   ///< Whether to open the audio device.
  bool wifi = true;     ///< A desktop's connection counts as Wi-Fi, whatever carries it.
  int screenWidth = 0;  ///< In pixels; 0 for that of `device`.
  int screenHeight = 0;
  HttpLimits httpLimits{};
  /// When set, receives the links in place of the system's browser.
  std::function<void(const std::string& url)> openLink{};
  /// When set, receives the share sheet's text in place of the clipboard.
  std::function<void(const std::string& text)> copyText{};
};

/// Pointer input goes straight to `engine::Engine::stage()`, and time to `engine::Engine::clock()`.
/// There is at most one host at a time.
class Host {
 public:
  /// Throws when the device is unknown or the artwork is missing.
  explicit Host(const Settings& settings);
  ~Host();

  /// Makes the app's document object and puts it on the stage.
  template <class Document>
  Document& launch() {
    return stage().make<Document>();
  }

  /// Completes the requests that have ended. Never waits.
  void poll();
  bool requestsPending() const;
  /// Gives the requests under way, and those that they lead to, real time to end.
  void finishRequests();

  /// The back key goes first to an open dialog, then to a full-screen ad, and only then to the app.
  void key(engine::Key key);
  void background();
  void foreground();

  /// What the open alert or share sheet says, if one is open.
  std::optional<platform::Alert> alert() const;
  /// Presses one of its buttons. Throws `std::out_of_range` when there is no such button.
  void answer(std::size_t button);

  bool exitRequested() const;

 private:
  struct Parts;

  static engine::Stage& stage();

  std::unique_ptr<Parts> parts_;
};

}  // namespace desktop
