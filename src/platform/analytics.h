// The client of the analytics service.
#pragma once

#include <map>
#include <string>

namespace platform {

/// What can be asked of the service, whether of its client or of a wrapper around that.
class AnalyticsOperations {
 public:
  using Parameters = std::map<std::string, std::string>;

  virtual ~AnalyticsOperations() = default;

  virtual bool isSupported() const = 0;
  virtual void setAppVersion(const std::string& version) = 0;
  virtual std::string flurryAgentVersion() const = 0;
  virtual int sessionContinueSeconds() const = 0;
  virtual void setSessionContinueSeconds(int seconds) = 0;
  virtual bool secureTransportEnabled() const = 0;
  virtual void setSecureTransportEnabled(bool enabled) = 0;
  virtual void startSession(const std::string& apiKey) = 0;
  virtual void endSession() = 0;
  virtual void logEvent(const std::string& name, const Parameters& parameters) = 0;
  virtual void logError(const std::string& id, const std::string& message) = 0;
  virtual void startTimedEvent(const std::string& name, const Parameters& parameters) = 0;
  virtual void endTimedEvent(const std::string& name, const Parameters& parameters) = 0;
  virtual void setUserId(const std::string& id) = 0;
  virtual void setUserAge(int years) = 0;
  virtual void setUserGender(const std::string& gender) = 0;
  virtual void setLocation(double latitude, double longitude, double horizontalAccuracy,
                           double verticalAccuracy) = 0;
  virtual bool eventLoggingEnabled() const = 0;
  virtual void setEventLoggingEnabled(bool enabled) = 0;
};

class Analytics : public AnalyticsOperations {
 public:
  virtual void dispose() = 0;
};

}  // namespace platform
