// The persistent stores: one JSON file per name in the user's data folder.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/stores.h"

namespace desktop {

/// A store's file is replaced in one step, so it is whole whenever the process dies. A file that
/// cannot be read is set aside under another name and the store starts empty.
class FileStores final : public platform::Stores {
 public:
  /// The folder is made by the first write.
  explicit FileStores(std::filesystem::path folder);

  platform::Store& open(const std::string& name) override;

 private:
  std::filesystem::path folder_;
  std::map<std::string, std::unique_ptr<platform::Store>> stores_;
};

}  // namespace desktop
