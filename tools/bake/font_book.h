// The game's fonts, which are the only ones that artwork may use.
#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace bake {

class FontBook {
 public:
  /// Makes the fonts in `folder` the only ones this process sees, so a bake is the same anywhere.
  explicit FontBook(const std::filesystem::path& folder);

  bool has(const std::string& family) const;
  /// The name of the file that comes closest.
  static std::string fileOf(const std::string& family, bool bold, bool italic);

 private:
  std::set<std::string> families_;
};

}  // namespace bake
