#include "desktop/file_stores.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <string_view>
#include <utility>

#include "desktop/curl_http.h"
#include "engine/log.h"
#include "orvel/utils/json_values.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// A store may keep a whole server answer as one of its texts, where a quote or a backslash takes
/// two bytes. A larger file is no store of the game's, and reading it would only slow every start.
constexpr std::size_t MOST_BYTES = 4 * HttpLimits{}.bytes;
/// As many as the system follows in one path.
constexpr int MOST_LINKS = 40;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File openFile(const fs::path& path, const char* mode) {
  return {std::fopen(path.c_str(), mode), &std::fclose};
}

std::error_code lastError() { return {errno, std::generic_category()}; }

fs::path withSuffix(fs::path path, const std::string& suffix) { return path += suffix; }

/// Where the file that `path` names really lies, its links followed, even before it exists.
fs::path realFile(fs::path path) {
  std::error_code error;
  for (int link = 0; link < MOST_LINKS && fs::is_symlink(path, error); ++link) {
    const fs::path target = fs::read_symlink(path, error);
    if (error) break;
    path = path.parent_path() / target;  // An absolute target replaces the whole path.
  }
  return path;
}

/// The temporary file of a write to `path` by this process.
fs::path temporaryOf(const fs::path& path) {
  // Named after the process, so that two running copies of the game never write into one file.
  return withSuffix(path, "." + std::to_string(::getpid()) + ".tmp");
}

/// Whether `name` is that of a temporary file of any process's write to the file named `file`,
/// or to any store's file when `file` is empty.
bool isTemporary(std::string_view name, std::string_view file) {
  constexpr std::string_view TAIL = ".tmp";
  if (!name.ends_with(TAIL)) return false;
  name.remove_suffix(TAIL.size());
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot + 1 == name.size() ||
      !std::all_of(name.begin() + static_cast<std::ptrdiff_t>(dot) + 1, name.end(),
                   [](unsigned char c) { return std::isdigit(c) != 0; })) {
    return false;
  }
  name = name.substr(0, dot);
  return file.empty() ? name.size() > 5 && name.ends_with(".json") : name == file;
}

/// Visits the entries of `folder` until it cannot be read further. What the visit fails to do
/// with one entry does not end it.
template <class Visit>
void forEachEntry(const fs::path& folder, Visit visit) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    visit(*entry);
  }
}

void removeTemporaries(const fs::path& folder, std::string_view file) {
  forEachEntry(folder, [file](const fs::directory_entry& entry) {
    std::error_code ignored;
    if (isTemporary(entry.path().filename().native(), file) && !entry.is_directory(ignored)) {
      fs::remove(entry.path(), ignored);
    }
  });
}

/// Reads a whole regular file of at most `MOST_BYTES`, or tells why it cannot be.
std::string readStoreFile(int descriptor, std::string& text) {
  struct stat facts {};
  if (::fstat(descriptor, &facts) != 0) return lastError().message();
  if (!S_ISREG(facts.st_mode)) return "it is no regular file";
  const auto tooLarge = [] { return "it is larger than " + std::to_string(MOST_BYTES) + " bytes"; };
  if (static_cast<std::size_t>(facts.st_size) > MOST_BYTES) return tooLarge();

  // One byte more than it holds, to notice a file that grows as it is read.
  text.resize(static_cast<std::size_t>(facts.st_size) + 1);
  std::size_t length = 0;
  for (;;) {
    if (length == text.size()) {
      if (length > MOST_BYTES) return tooLarge();
      text.resize(std::min(2 * length, MOST_BYTES + 1));
    }
    const ssize_t count = ::read(descriptor, text.data() + length, text.size() - length);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return lastError().message();
    if (count == 0) break;
    length += static_cast<std::size_t>(count);
  }
  if (length > MOST_BYTES) return tooLarge();
  text.resize(length);
  return {};
}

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

/// Through a link, the file it leads to is the one replaced, and the link stays.
std::error_code replaceFile(const fs::path& link, std::string_view text) {
  const fs::path path = realFile(link);
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  if (error) return error;

  const fs::path temporary = temporaryOf(path);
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
    if (!error) fs::remove(realFile(path_), error);
    return error;
  }

 private:
  /// The file is held to the limits of a server's answer: what it holds came from outside the game.
  void load() {
    // Without waiting for a writer, should the file be a pipe.
    const int descriptor = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0 && (errno == ENOENT || errno == ENOTDIR)) return;

    std::string text;
    std::string fault = descriptor < 0 ? lastError().message() : readStoreFile(descriptor, text);
    if (descriptor >= 0) ::close(descriptor);
    json content;
    if (fault.empty()) {
      try {
        content = orvel::parseUntrusted(text);
        if (!content.is_object()) fault = "it holds no JSON object";
      } catch (const std::exception& failure) {
        fault = failure.what();
      }
    }
    if (fault.empty()) {
      data_ = std::move(content);
    } else {
      setAside(fault);
    }
  }

  void setAside(const std::string& fault) {
    fs::path aside = withSuffix(path_, ".unreadable");
    std::error_code ignored;
    for (int copy = 2; fs::exists(aside, ignored); ++copy) {
      aside = withSuffix(path_, ".unreadable-" + std::to_string(copy));
    }
    fs::rename(path_, aside, blocked_);
    engine::log("Cannot read " + path_.string() + " (" + fault + "); starting fresh. " +
                (blocked_ ? "It cannot be set aside either: " + blocked_.message()
                          : "It is kept as " + aside.filename().string()));
  }

  fs::path path_;
  json data_ = json::object();
  std::error_code blocked_;  ///< Set when an unreadable file is still in the way: never touch it.
};

}  // namespace

void FileStores::removeLeftovers(const fs::path& folder) {
  removeTemporaries(folder, "");
  // Those of a store that is a link lie beside the file it leads to.
  forEachEntry(folder, [](const fs::directory_entry& entry) {
    std::error_code ignored;
    if (entry.path().extension() != ".json" || !entry.is_symlink(ignored)) return;
    const fs::path real = realFile(entry.path());
    removeTemporaries(real.parent_path(), real.filename().native());
  });
}

FileStores::FileStores(fs::path folder) : folder_(std::move(folder)) {}

platform::Store& FileStores::open(const std::string& name) {
  auto& store = stores_[name];
  if (!store) store = std::make_unique<FileStore>(folder_ / (name + ".json"));
  return *store;
}

}  // namespace desktop
