/*
 * Runs an HTTP server on a thread of its own and answers from a table that the test fills.
 * Handlers run on the server's threads while the test calls from its own, so the table, the list
 * of requests and the stall flag are used under one mutex. A request is noted first, then waits as
 * long as the server is stalled, and only then looks up its reply. What `serve` sets during a
 * stall therefore still counts for the requests that are waiting.
 */
#include "desktop/loopback_server.h"

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace desktop::test {

struct LoopbackServer::State {
  httplib::Server server;
  int port = 0;
  std::thread thread;

  std::mutex mutex;
  std::condition_variable resumed;
  bool stalled = false;
  std::map<std::string, Reply> replies;
  std::vector<std::string> requests;

  void answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    // Noted before the wait, so `requests` shows a stalled request too.
    requests.push_back(request.body.empty() ? request.target : request.target + " " + request.body);
    // Waiting releases the mutex. Otherwise `resume` could not lock it to clear the flag.
    resumed.wait(lock, [this] { return !stalled; });

    const auto found = replies.find(request.target);
    const Reply reply = found != replies.end() ? found->second : Reply{.status = 404};
    response.status = reply.status;
    response.set_content(reply.body, "application/octet-stream");
    if (!reply.location.empty()) response.set_header("Location", reply.location);
  }
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
  httplib::Server& server = state_->server;
  const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
    state_->answer(request, response);
  };
  // One request per connection, so that none stays open waiting for another.
  server.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
  // The system picks a free port. Binding here and not on the thread means that `url` has the
  // port, and a failure can be thrown, before any thread exists.
  state_->port = server.bind_to_any_port("127.0.0.1");
  if (state_->port < 0) throw std::runtime_error("cannot listen on the loopback interface");
  // The constructor returns only once the server runs, so that `stop` in the destructor finds a
  // running server to end and the join returns.
  state_->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // Must come first: a handler still waiting in `answer` would keep the server from finishing, and
  // the join would hang.
  resume();
  state_->server.stop();
  state_->thread.join();
}

std::string LoopbackServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

void LoopbackServer::serve(const std::string& path, Reply reply) {
  const std::scoped_lock lock(state_->mutex);
  state_->replies[path] = std::move(reply);
}

void LoopbackServer::stall() {
  const std::scoped_lock lock(state_->mutex);
  state_->stalled = true;
}

void LoopbackServer::resume() {
  const std::scoped_lock lock(state_->mutex);
  state_->stalled = false;
  // Several requests may be waiting, each on its own thread, so one wake-up would not do.
  state_->resumed.notify_all();
}

std::vector<std::string> LoopbackServer::requests() const {
  const std::scoped_lock lock(state_->mutex);
  return state_->requests;
}

}  // namespace desktop::test
