// The log: one line at a time, to standard error unless someone listens in.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

void log(std::string_view line);

/// Takes the log's lines for as long as it lives.
class LogCapture {
 public:
  using Sink = std::function<void(std::string_view)>;

  explicit LogCapture(Sink sink);
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture();

 private:
  Sink previous_;
};

}  // namespace engine
