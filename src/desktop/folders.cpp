#include "desktop/folders.h"

#include <memory>
#include <string>

#include "engine/sdl.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

/// Takes over a path that SDL made.
fs::path ownPath(char* made, const std::string& what) {
  if (made == nullptr) engine::sdl::fail("cannot find " + what);
  return std::unique_ptr<char, decltype(&SDL_free)>(made, SDL_free).get();
}

}  // namespace

fs::path assetsFolder() {
  const fs::path home = ownPath(SDL_GetBasePath(), "the executable");
  const fs::path beside = home / "assets";
  const fs::path installed = (home / "../share/quorlith").lexically_normal();
  return !fs::exists(beside) && fs::exists(installed) ? installed : beside;
}

fs::path userDataFolder() { return ownPath(SDL_GetPrefPath("", "quorlith"), "a data folder"); }

}  // namespace desktop
