// The base of the app's document object: starts the framework behind the splash picture, and
// follows the app's moves between foreground and background.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/view.h"
#include "orvel/utils/manifest_util_ios.h"

namespace orvel {

class MovieMonitor;

class Root : public engine::View {
 public:
  /// The artwork of the splash picture, which has the size of the stage.
  static constexpr auto Splash = "Splash";

  /// `LibConsts` must be filled by now: derive from a class that does so, listed before this one.
  Root();
  ~Root() override;

  ManifestUtil_IOS manifest;
  engine::View* splash = nullptr;  ///< Null once it is gone.
  MovieMonitor* m = nullptr;       ///< The debug overlay, when the root shows it.

 protected:
  virtual void onDeactivate();
  virtual void onActivate();
  virtual void removeSplash();

 private:
  void initialize();

  /// On the run's clock, in ms. None while no absence is pending.
  std::optional<std::int64_t> m_lastDeactiveTime;
};

}  // namespace orvel
