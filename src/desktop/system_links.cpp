/*
 * Filters links before handing them on: one must start with a listed scheme and hold no control
 * characters. Accepted links go to the opener, and the rest are logged and dropped.
 */
#include "desktop/system_links.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/log.h"

namespace desktop {
namespace {

constexpr std::array<std::string_view, 4> SCHEMES{"http://", "https://", "itms-apps://",
                                                  "samsungapps://"};

bool isAcceptable(const std::string& url) {
  const auto isSchemeOfUrl = [&](std::string_view scheme) {
    return SDL_strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
  };
  // Taken as unsigned, since bytes of UTF-8 above 127 could otherwise be negative and count as
  // control characters.
  const auto isControl = [](unsigned char c) { return c < ' '; };
  return std::ranges::any_of(SCHEMES, isSchemeOfUrl) && std::ranges::none_of(url, isControl);
}

/// SDL starts the desktop's opener with the link as its one argument; no shell reads it.
void openWithSystem(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) engine::log("Cannot open " + url + ": " + SDL_GetError());
}

}  // namespace

SystemLinks::SystemLinks(Opener opener) : opener_(opener ? std::move(opener) : openWithSystem) {}

void SystemLinks::open(const std::string& url) {
  if (isAcceptable(url)) {
    opener_(url);
  } else {
    engine::log("Dropped a link that is neither a web nor a store link: " + url);
  }
}

}  // namespace desktop
