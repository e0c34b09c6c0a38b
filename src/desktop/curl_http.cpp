/*
 * Runs HTTP requests side by side on one curl multi handle, without a thread of its own. `get` and
 * `postForm` both pass through `prepare`, which lists a request and sets its options, and `start`,
 * which hands it to curl. `poll` moves the transfers on, marks the finished ones as ended, takes
 * them off the list and calls completions. A request that fails before it starts leaves by the
 * same way, so a completion runs from `poll` and never from within `get`.
 */
#include "desktop/curl_http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace desktop {
namespace {

constexpr long MAX_REDIRECTS = 5;
// Transfers beyond this many wait inside curl for a free connection.
constexpr long MAX_CONNECTIONS = 8;

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

/// The host of `url` in lower case and without a final dot; empty when there is none.
std::string hostOf(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), &curl_url_cleanup);
  char* text = nullptr;
  if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(parts.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) {
    return {};
  }
  // curl allocates the text; the copy is made before the temporary `CurlText` frees it.
  std::string host = CurlText(text, &curl_free).get();
  std::ranges::transform(host, host.begin(), [](unsigned char c) { return std::tolower(c); });
  // "localhost." and "localhost" name the same host, and the comparisons in `prepare` expect the
  // form without the dot.
  if (host.ends_with('.')) host.pop_back();
  return host;
}

/// What a request may be redirected to: one made over TLS stays on it.
const char* redirectProtocols(const std::string& url) {
  constexpr std::string_view SECURE = "https:";
  const bool secure = url.size() >= SECURE.size() &&
                      std::equal(SECURE.begin(), SECURE.end(), url.begin(), [](char s, char u) {
                        return s == std::tolower(static_cast<unsigned char>(u));
                      });
  return secure ? "https" : "http,https";
}

// Percent-encodes a form field's name or value, so that an '&' or '=' inside it cannot split the
// form: "a&b" gives "a%26b".
std::string escaped(const std::string& text) {
  return CurlText(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free)
      .get();
}

}  // namespace

// One transfer and what it has gathered. curl keeps raw pointers to it, so it must not move in
// memory while the transfer runs; a `std::list` guarantees that.
struct CurlHttp::Request {
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), &curl_easy_cleanup};
  engine::Lifetime owner;
  Completion done;
  platform::HttpResult result;
  std::size_t room = 0;  ///< How many more bytes the body may take.
  bool ended = false;

  static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
    auto& request = *static_cast<Request*>(self);
    // Taking fewer bytes than offered makes curl stop with CURLE_WRITE_ERROR, which `end` reports
    // as an answer that is too large. A body of exactly the limit still passes.
    if (count > request.room) return 0;
    request.room -= count;
    request.result.body.append(bytes, count);
    return count;
  }

  // Replaces the whole result, so a body received in part is dropped.
  void fail(std::string why) {
    result = {std::move(why), {}};
    ended = true;
  }

  void end(CURLcode code) {
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    if (code == CURLE_WRITE_ERROR) return fail("The answer is too large");
    if (code != CURLE_OK) return fail(curl_easy_strerror(code));
    // Integer division accepts 200 to 299: 204 / 100 is 2, while 404 / 100 is 4 and fails.
    if (status / 100 != 2) return fail("HTTP status " + std::to_string(status));
    ended = true;
  }
};

CurlHttp::CurlHttp(HttpLimits limits)
    : limits_(limits), multi_(curl_multi_init(), [](void* multi) { curl_multi_cleanup(multi); }) {
  if (!multi_) throw std::runtime_error("cannot start libcurl");
  curl_multi_setopt(multi_.get(), CURLMOPT_MAX_TOTAL_CONNECTIONS, MAX_CONNECTIONS);
}

CurlHttp::~CurlHttp() {
  // An easy handle has to leave the multi handle before it is cleaned up. The members then go in
  // reverse order, `requests_` before `multi_`. Completions still outstanding are not called.
  for (const Request& request : requests_)
    curl_multi_remove_handle(multi_.get(), request.easy.get());
}

void CurlHttp::get(const engine::Owner& owner, const std::string& url, Completion done) {
  Request& request = prepare(url);
  request.owner = owner.lifetime();
  request.done = std::move(done);
  start(request);
}

void CurlHttp::postForm(const std::string& url, const std::string& field,
                        const std::string& value) {
  Request& request = prepare(url);
  const std::string form = escaped(field) + "=" + escaped(value);
  // curl takes its own copy, as `form` is gone before the transfer runs. The option also turns the
  // request into a POST.
  curl_easy_setopt(request.easy.get(), CURLOPT_COPYPOSTFIELDS, form.c_str());
  start(request);
}

CurlHttp::Request& CurlHttp::prepare(const std::string& url) {
  Request& request = requests_.emplace_back();
  request.room = limits_.bytes;

  const std::string host = hostOf(url);
  // A failure here does not return early: the request stays listed with `ended` set, `start`
  // passes it over and the next `poll` delivers the error.
  if (host.empty()) {
    request.fail("Not a web address: " + url);
  } else if (host == "invalid" || host.ends_with(".invalid")) {
    request.fail("No such host: " + host);
  }

  CURL* easy = request.easy.get();
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, redirectProtocols(url));
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.time.count()));
  // Keeps curl from using signals for its timeouts.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Never wait for a name look-up that hangs.
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Request::receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request);
  // Lets `poll` find the request again from the bare easy handle in curl's message.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &request);
  if (host == "localhost" || host == "127.0.0.1") curl_easy_setopt(easy, CURLOPT_PROXY, "");
  return request;
}

void CurlHttp::start(Request& request) {
  if (request.ended) return;
  const CURLMcode code = curl_multi_add_handle(multi_.get(), request.easy.get());
  if (code != CURLM_OK) request.fail(curl_multi_strerror(code));
}

void CurlHttp::poll() {
  if (requests_.empty()) return;

  int count = 0;
  curl_multi_perform(multi_.get(), &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
    void* request = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
    static_cast<Request*>(request)->end(message->data.result);
    // Comes after `end`, since removing the handle invalidates `message`. It also has to happen
    // before the request is destroyed at the end of `poll`.
    curl_multi_remove_handle(multi_.get(), message->easy_handle);
  }

  // A completion may start further requests, so the ended ones leave the list first.
  std::list<Request> ended;
  for (auto next = requests_.begin(); next != requests_.end();) {
    // `next` steps on before the splice, which carries the node, and any iterator to it, over to
    // `ended`.
    const auto request = next++;
    if (request->ended) ended.splice(ended.end(), requests_, request);
  }
  const engine::Dispatch dispatch;
  for (const Request& request : ended) {
    // Checked right before each call, because an earlier completion in this loop may have
    // destroyed the owner.
    if (!request.owner.expired()) request.done(request.result);
  }
}

void CurlHttp::waitForActivity(std::chrono::milliseconds atMost) {
  // An ended request has no transfer left to wake the wait, so its completion would be held up for
  // the whole of `atMost`.
  if (requests_.empty() || std::ranges::any_of(requests_, &Request::ended)) return;
  curl_multi_poll(multi_.get(), nullptr, 0, static_cast<int>(atMost.count()), nullptr);
}

}  // namespace desktop
