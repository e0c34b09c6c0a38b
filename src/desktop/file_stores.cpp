#include "desktop/file_stores.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string_view>
#include <utility>

#include "engine/log.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File openFile(const fs::path& path, const char* mode) {
  return {std::fopen(path.c_str(), mode), &std::fclose};
}

std::error_code lastError() { return {errno, std::generic_category()}; }

fs::path withSuffix(fs::path path, const std::string& suffix) { return path += suffix; }

std::error_code writeAndSync(const fs::path& path, std::string_view text) {
  const File file = openFile(path, "we");
  const bool written = file &&
                       std::fwrite(text.data(), 1, text.size(), file.get()) == text.size() &&
                       std::fflush(file.get()) == 0 && ::fsync(::fileno(file.get())) == 0;
  return written ? std::error_code() : lastError();
}

/// Makes a rename in the folder survive a power cut, on the file systems that offer it.
void syncFolder(const fs::path& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

std::error_code replaceFile(const fs::path& path, std::string_view text) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  if (error) return error;

  // Named after the process, so that two running copies of the game never write into one file.
  const fs::path temporary = withSuffix(path, "." + std::to_string(::getpid()) + ".tmp");
  error = writeAndSync(temporary, text);
  if (!error) fs::rename(temporary, path, error);
  if (error) {
    ::unlink(temporary.c_str());
    return error;
  }
  syncFolder(path.parent_path());
  return {};
}

class FileStore final : public platform::Store {
 public:
  explicit FileStore(fs::path path) : path_(std::move(path)) { load(); }

  json& data() override { return data_; }

  std::error_code flush() override {
    std::error_code error = blocked_;
    if (!error)
      error = replaceFile(path_, data_.dump(2, ' ', false, json::error_handler_t::replace));
    if (error) engine::log("Cannot write " + path_.string() + ": " + error.message());
    return error;
  }

  std::error_code clear() override {
    data_.clear();
    std::error_code error = blocked_;
    if (!error) fs::remove(path_, error);
    return error;
  }

 private:
  void load() {
    const File file = openFile(path_, "re");
    if (!file && (errno == ENOENT || errno == ENOTDIR)) return;

    json content = file ? json::parse(file.get(), nullptr, /*allow_exceptions=*/false) : json();
    if (content.is_object()) {
      data_ = std::move(content);
    } else {
      setAside();
    }
  }

  void setAside() {
    fs::path aside = withSuffix(path_, ".unreadable");
    std::error_code ignored;
    for (int copy = 2; fs::exists(aside, ignored); ++copy) {
      aside = withSuffix(path_, ".unreadable-" + std::to_string(copy));
    }
    fs::rename(path_, aside, blocked_);
    engine::log("Cannot read " + path_.string() + "; starting fresh. " +
                (blocked_ ? "It cannot be set aside either: " + blocked_.message()
                          : "It is kept as " + aside.filename().string()));
  }

  fs::path path_;
  json data_ = json::object();
  std::error_code blocked_;  ///< Set when an unreadable file is still in the way: never touch it.
};

}  // namespace

FileStores::FileStores(fs::path folder) : folder_(std::move(folder)) {}

platform::Store& FileStores::open(const std::string& name) {
  auto& store = stores_[name];
  if (!store) store = std::make_unique<FileStore>(folder_ / (name + ".json"));
  return *store;
}

}  // namespace desktop
