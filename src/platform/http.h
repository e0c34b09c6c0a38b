// HTTP requests that never block a frame.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/owner.h"

namespace platform {

struct HttpResult {
  std::optional<std::string> error;  ///< Why the request failed. An error status is a failure.
  std::string body;                  ///< Empty after a failure.
};

class Http {
 public:
  using Completion = std::function<void(const HttpResult&)>;

  virtual ~Http() = default;

  /// Starts a request. `done` runs once, later, from the event loop, unless `owner` ends first.
  virtual void get(const engine::Owner& owner, const std::string& url, Completion done) = 0;

  /// Sends a form of one field and ignores the answer.
  virtual void postForm(const std::string& url, const std::string& field,
                        const std::string& value) = 0;
};

}  // namespace platform
