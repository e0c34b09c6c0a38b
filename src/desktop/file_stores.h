// The persistent stores: one JSON file per name in the user's data folder.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/stores.h"

namespace desktop {

/// A store's file is replaced in one step, so it is whole whenever the process dies; when it is a
/// link, the file it leads to is replaced. A file that cannot be read, is no regular file, is too
/// large or too deeply nested is set aside under another name and the store starts empty.
class FileStores final : public platform::Stores {
 public:
  /// The folder is made by the first write.
  explicit FileStores(std::filesystem::path folder);

  platform::Store& open(const std::string& name) override;

  /// Removes the temporary files that writes cut short by the death of earlier runs left in the
  /// folder. Only for the copy of the game that holds the folder: another's look the same.
  static void removeLeftovers(const std::filesystem::path& folder);

 private:
  std::filesystem::path folder_;
  std::map<std::string, std::unique_ptr<platform::Store>> stores_;
};

}  // namespace desktop
