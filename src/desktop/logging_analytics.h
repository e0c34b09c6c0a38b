// Stands in for the analytics client: writes each call to the log and contacts nobody.
#pragma once

#include <string>

#include "orvel/utils/log.h"
#include "platform/analytics.h"

namespace desktop {

/// The key and what describes the player stay out of the log.
class LoggingAnalytics final : public platform::Analytics {
 public:
  /// An unsupported client takes every call in silence.
  explicit LoggingAnalytics(bool supported) : supported_(supported) {}

  // Support changes only what is logged: the setters below store their value on an unsupported
  // client too.
  bool isSupported() const override { return supported_; }
  std::string flurryAgentVersion() const override { return "sample"; }
  void setAppVersion(const std::string& version) override { log("setAppVersion", version); }

  // Ten until the setter is called. No range is checked, so a zero or negative number of seconds
  // is kept and handed back as it came.
  int sessionContinueSeconds() const override { return continueSeconds_; }
  void setSessionContinueSeconds(int seconds) override {
    continueSeconds_ = seconds;
    log("sessionContinueSeconds", seconds);
  }
  bool secureTransportEnabled() const override { return secureTransport_; }
  void setSecureTransportEnabled(bool enabled) override {
    secureTransport_ = enabled;
    log("secureTransportEnabled", enabled);
  }
  bool eventLoggingEnabled() const override { return eventLogging_; }
  void setEventLoggingEnabled(bool enabled) override {
    eventLogging_ = enabled;
    log("eventLoggingEnabled", enabled);
  }

  void startSession(const std::string& apiKey) override {
    // Only the length is passed on: a key of 20 characters is logged as the number 20.
    log("startSession", "with a key of", apiKey.size(), "characters");
  }
  void endSession() override { log("endSession"); }
  void dispose() override { log("dispose"); }

  void logEvent(const std::string& name, const Parameters& parameters) override {
    // Name and parameters are folded into one string first, so the three event methods write them
    // in the same form.
    log("logEvent", describe(name, parameters));
  }
  void startTimedEvent(const std::string& name, const Parameters& parameters) override {
    log("startTimedEvent", describe(name, parameters));
  }
  void endTimedEvent(const std::string& name, const Parameters& parameters) override {
    log("endTimedEvent", describe(name, parameters));
  }
  void logError(const std::string& id, const std::string& message) override {
    log("logError", id, message);
  }

  void setUserId(const std::string&) override { log("setUserId"); }
  void setUserAge(int) override { log("setUserAge"); }
  void setUserGender(const std::string&) override { log("setUserGender"); }
  void setLocation(double, double, double, double) override { log("setLocation"); }

 private:
  // Takes the event by value because it grows that copy. Each pair adds a space, the key, an
  // equals sign and the value: "level" with room = 3 becomes "level room=3". Without parameters
  // the name comes back unchanged.
  static std::string describe(std::string event, const Parameters& parameters) {
    for (const auto& [key, value] : parameters) event += orvel::joined("", " ", key, "=", value);
    return event;
  }

  template <class... Values>
  void log(const Values&... values) const {
    // Every logging method ends here, so this one test is what silences an unsupported client. A
    // new method that called the log directly would bypass it.
    if (supported_) orvel::Log::plain("Sample analytics:", values...);
  }

  bool supported_;
  int continueSeconds_ = 10;
  bool secureTransport_ = false;
  bool eventLogging_ = false;
};

}  // namespace desktop
