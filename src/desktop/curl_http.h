// HTTP through libcurl's multi interface, driven from the event loop.
#pragma once

#include <chrono>
#include <cstddef>
#include <list>
#include <memory>
#include <string>

#include "platform/http.h"

namespace desktop {

struct HttpLimits {
  std::chrono::milliseconds time{15'000};  ///< For a whole request, redirects included.
  std::size_t bytes = std::size_t{2} << 20;
};

/// Speaks http and https only, also after a redirect. A host under ".invalid" fails without a
/// look-up.
class CurlHttp final : public platform::Http {
 public:
  explicit CurlHttp(HttpLimits limits = {});
  ~CurlHttp() override;

  void get(const engine::Owner& owner, const std::string& url, Completion done) override;
  void postForm(const std::string& url, const std::string& field,
                const std::string& value) override;

  /// Moves the requests on as far as is possible without waiting and completes those that ended.
  void poll();

  /// Sleeps until `poll` has something to do, or for `atMost`.
  void waitForActivity(std::chrono::milliseconds atMost);

  bool pending() const { return !requests_.empty(); }

 private:
  struct Request;

  Request& prepare(const std::string& url);
  void start(Request& request);

  HttpLimits limits_;
  std::unique_ptr<void, void (*)(void*)> multi_;
  std::list<Request> requests_;
};

}  // namespace desktop
