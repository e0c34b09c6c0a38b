// The native modules that drive the ad networks' SDKs.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/signal.h"

namespace platform {

/// A message from a module. It arrives from the event loop, never inside a call to the module.
struct AdStatus {
  std::string code;
  std::string level;
};

/// The module of a banner and interstitial network, called by function name.
class AdModule {
 public:
  virtual ~AdModule() = default;

  /// `arguments` is a JSON list. Only the readiness functions answer anything but false.
  virtual bool call(const std::string& function, const nlohmann::json& arguments) = 0;

  engine::Signal<const AdStatus&> status;
};

/// The SDK of the rewarded-video network, which loads its videos by itself.
class VideoAdSdk {
 public:
  virtual ~VideoAdSdk() = default;

  virtual bool isSupported() const = 0;
  virtual void configure(const std::string& appVersion, const std::string& appId,
                         const std::string& zoneId) = 0;
  virtual bool isVideoAvailable(const std::string& zoneId) const = 0;
  virtual void showVideo(const std::string& zoneId) = 0;
  virtual void cancelAd(const std::string& zoneId) = 0;

  /// At the level "AdColony": "AdAvailabilityChange|true|zone", "AdStarted", "AdFinished|true".
  engine::Signal<const AdStatus&> status;
};

class AdModules {
 public:
  virtual ~AdModules() = default;

  /// Null when the device has no module for that network.
  virtual std::unique_ptr<AdModule> open(const std::string& network) = 0;
  /// Never null: an SDK that cannot work here says so itself.
  virtual std::unique_ptr<VideoAdSdk> openVideoSdk() = 0;
};

}  // namespace platform
