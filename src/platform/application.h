// What the app can ask of the system about itself.
#pragma once

#include <optional>
#include <string>

namespace platform {

class Application {
 public:
  virtual ~Application() = default;

  /// The promotion server that this run was started with, in place of the build's own.
  virtual std::optional<std::string> serverOverride() const = 0;

  /// Keeps the screen from dimming or locking while the app is in the foreground.
  virtual void keepAwake() = 0;

  /// Lets the app's sound mix with that of other apps instead of silencing them.
  virtual void useAmbientAudio() = 0;

  /// Ends the app as soon as the current event has been handled.
  virtual void exit() = 0;
};

}  // namespace platform
