// The analytics operations, and the one way in which the wrappers pass them on.
#pragma once

#include <string>

#include "platform/analytics.h"

namespace orvel {

using Iflurry = platform::AnalyticsOperations;

/// Passes every operation unchanged to `target()`.
class FlurryForwarder : public Iflurry {
 public:
  // Even a query needs a ready target: on `MyFlurry`, `initialize` must have run, because its
  // `target()` dereferences the wrapper made there.
  bool isSupported() const override { return target().isSupported(); }
  void setAppVersion(const std::string& version) override { target().setAppVersion(version); }
  std::string flurryAgentVersion() const override { return target().flurryAgentVersion(); }
  int sessionContinueSeconds() const override { return target().sessionContinueSeconds(); }
  void setSessionContinueSeconds(int seconds) override {
    target().setSessionContinueSeconds(seconds);
  }
  bool secureTransportEnabled() const override { return target().secureTransportEnabled(); }
  void setSecureTransportEnabled(bool enabled) override {
    target().setSecureTransportEnabled(enabled);
  }
  // A call on `MyFlurry` takes this path twice: first to the `FlurryBridge` it holds, then from
  // that bridge to the platform's analytics client.
  void startSession(const std::string& apiKey) override { target().startSession(apiKey); }
  void endSession() override { target().endSession(); }
  void logEvent(const std::string& name, const Parameters& parameters) override {
    target().logEvent(name, parameters);
  }
  void logError(const std::string& id, const std::string& message) override {
    target().logError(id, message);
  }
  // No record of open events is kept here; pairing a start with its end is left to the target.
  void startTimedEvent(const std::string& name, const Parameters& parameters) override {
    target().startTimedEvent(name, parameters);
  }
  void endTimedEvent(const std::string& name, const Parameters& parameters) override {
    target().endTimedEvent(name, parameters);
  }
  void setUserId(const std::string& id) override { target().setUserId(id); }
  void setUserAge(int years) override { target().setUserAge(years); }
  void setUserGender(const std::string& gender) override { target().setUserGender(gender); }
  // All four values are doubles, so the compiler would not notice a changed order.
  void setLocation(double latitude, double longitude, double horizontalAccuracy,
                   double verticalAccuracy) override {
    target().setLocation(latitude, longitude, horizontalAccuracy, verticalAccuracy);
  }
  bool eventLoggingEnabled() const override { return target().eventLoggingEnabled(); }
  void setEventLoggingEnabled(bool enabled) override { target().setEventLoggingEnabled(enabled); }

 protected:
  // Asked anew for each call, so nothing is cached here. It is const, yet returns a mutable
  // reference, because the const getters and the setters share it.
  virtual Iflurry& target() const = 0;
};

}  // namespace orvel
