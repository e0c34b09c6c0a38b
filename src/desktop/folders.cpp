#include "desktop/folders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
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

FolderLock::FolderLock(const fs::path& folder) {
  fs::create_directories(folder, fault_);
  if (fault_) return;
  // Read only, so that a lock file that this user may not write still serves. Not handed on to the
  // programs that the game starts, such as a browser, which may outlive it.
  descriptor_ = ::open((folder / "quorlith.lock").c_str(),
                       O_RDONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
  if (descriptor_ < 0 || ::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
    fault_ = {errno, std::generic_category()};  // EWOULDBLOCK while another process holds it
  }
}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace desktop
