// Where the game finds its assets and keeps its data.
#pragma once

#include <filesystem>
#include <system_error>

namespace desktop {

/// assets/ beside the executable or, once installed, ../share/quorlith.
std::filesystem::path assetsFolder();

/// The game's folder among the user's data: ~/.local/share/quorlith, unless XDG says otherwise.
std::filesystem::path userDataFolder();

/// Keeps other copies of the game off a data folder while it lives, so that none of them can write
/// older progress over this one's. The system lets go when the process ends, however it ends.
class FolderLock {
 public:
  /// Takes the folder, making it first when need be.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  /// Whether this process has the folder to itself.
  bool held() const { return !fault_; }
  /// Whether another process has it.
  bool heldElsewhere() const { return fault_ == std::errc::resource_unavailable_try_again; }
  /// Why the folder is not held.
  std::error_code fault() const { return fault_; }

 private:
  int descriptor_ = -1;
  std::error_code fault_;
};

}  // namespace desktop
