// Requests against a real server on loopback.
#include "desktop/host_fixture.h"
#include "desktop/loopback_server.h"

namespace desktop::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

// A request here goes through the host's HTTP service to the loopback server, and its callback
// puts the result in `results` once the host is driven by `poll` or `finishRequests`.
class CurlHttpTest : public HostFixture {
 protected:
  CurlHttpTest() {
    // The limit has to be in `settings` before `startHost`, which builds the host from them. The
    // tests probe both sides of it with bodies of 1000 and 1001 bytes.
    settings.httpLimits.bytes = 1000;
    startHost();
  }

  void request(const engine::Owner& owner, const std::string& url) {
    platform::services().http->get(owner, url,
                                   [this](const auto& result) { results.push_back(result); });
  }

  // Clearing `results` first makes `at(0)` the answer to this request, and `at` throws if no
  // completion came. A callback that ran inside `get` would fail the expectation before
  // `finishRequests` is reached.
  platform::HttpResult fetch(const std::string& url) {
    results.clear();
    request(stage(), url);
    EXPECT_TRUE(results.empty()) << "completed inside the call";
    host->finishRequests();
    return results.at(0);
  }

  LoopbackServer server;
  std::vector<platform::HttpResult> results;
};

TEST_F(CurlHttpTest, FollowsARedirectAndDeliversTheBytesUnchanged) {
  // The explicit length of 2 keeps the zero byte, at which a plain C string would end. With 998
  // letters the body has exactly 1000 bytes, the largest that is still accepted.
  const std::string bytes = std::string("\0\xFF", 2) + std::string(998, 'x');
  server.serve("/old", {.status = 302, .location = "/new"});
  server.serve("/new", {bytes});

  const platform::HttpResult result = fetch(server.url("/old"));
  EXPECT_EQ(result.error, std::nullopt);
  EXPECT_EQ(result.body, bytes);
}

TEST_F(CurlHttpTest, EveryFailureIsAnErrorWithoutABody) {
  server.serve("/broken", {"{}", 500});
  server.serve("/large", {std::string(1001, 'x')});
  server.serve("/loop", {.status = 302, .location = "/loop"});
  server.serve("/to-file", {.status = 302, .location = "file:///etc/passwd"});
  server.serve("/to-ftp", {.status = 302, .location = "ftp://127.0.0.1/file"});

  // The server was given nothing for `/missing`, so it answers 404. The last four addresses fail
  // without it: by their protocol, for not being a web address, or because names under `.invalid`
  // do not resolve, here written in mixed case and with a final dot.
  for (const auto& [url, why] : std::vector<std::pair<std::string, std::string>>{
           {server.url("/missing"), "404"},
           {server.url("/broken"), "500"},
           {server.url("/large"), "too large"},
           {server.url("/loop"), "redirects"},
           {server.url("/to-file"), "Unsupported protocol"},
           {server.url("/to-ftp"), "Unsupported protocol"},
           {"ftp://127.0.0.1/file", "Unsupported protocol"},
           {"file:///etc/passwd", "Not a web address"},
           {"android/config/x.json", "Not a web address"},
           {"http://Promotion.INVALID./x", "No such host"},
       }) {
    const platform::HttpResult result = fetch(url);
    EXPECT_THAT(result.error, Optional(HasSubstr(why))) << url;
    EXPECT_EQ(result.body, "") << url;
  }
}

TEST_F(CurlHttpTest, ASilentServerBlocksNothingAndRunsIntoTheTimeLimit) {
  settings.httpLimits.time = 300ms;
  // The constructor has already started a host with the default time limit, so a second start is
  // needed for the 300 ms to count.
  startHost();
  server.stall();
  request(stage(), server.url("/"));

  // One poll has to return while the server is still silent. Only `finishRequests` then waits
  // until the limit ends the request.
  host->poll();
  EXPECT_TRUE(host->requestsPending());
  host->finishRequests();
  EXPECT_THAT(results.at(0).error, Optional(HasSubstr("Timeout")));
}

TEST_F(CurlHttpTest, ACompletionEndsWithItsOwner) {
  // The temporary owner dies at the end of this statement, after the request was made but before
  // it can complete, so the callback is dropped.
  request(engine::Owner(), server.url("/"));
  host->finishRequests();
  EXPECT_TRUE(results.empty());
}

TEST_F(CurlHttpTest, PostsAnEncodedForm) {
  platform::services().http->postForm(server.url("/report"), "log", "a&b\n");
  host->finishRequests();
  EXPECT_THAT(server.requests(), ElementsAre("/report log=a%26b%0A"));
}

}  // namespace
}  // namespace desktop::test
