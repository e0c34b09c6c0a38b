// A real HTTP server on the loopback interface, for the tests to talk to.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace desktop::test {

/// Answers 404 on every path that it has not been given.
class LoopbackServer {
 public:
  struct Reply {
    std::string body{};
    int status = 200;
    std::string location{};
  };

  LoopbackServer();
  ~LoopbackServer();

  std::string url(const std::string& path = {}) const;
  void serve(const std::string& path, Reply reply);
  /// Makes the requests wait for their answers until `resume`.
  void stall();
  void resume();

  /// Each request's path as it was sent, followed by a blank and its body if it had one.
  std::vector<std::string> requests() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace desktop::test
