// The stores keep what was written, whatever happens to the process or to their files.
#include "desktop/file_stores.h"

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "desktop/host_fixture.h"

namespace desktop::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::SizeIs;

class FileStoresTest : public HostFixture {
 protected:
  fs::path file(const std::string& name = "save.json") const { return settings.data / name; }

  std::string contentOf(const std::string& name) const {
    std::ifstream stream(file(name));
    return {std::istreambuf_iterator<char>(stream), {}};
  }

  /// What the next run would load.
  json loaded() const { return FileStores(settings.data).open("save").data(); }

  std::error_code save(const json& content) const {
    FileStores stores(settings.data);
    stores.open("save").data() = content;
    return stores.open("save").flush();
  }

  /// The system refuses to let any file of this process grow beyond 1000 bytes.
  static void limitFileSize(void (*onRefusal)(int)) {
    const rlimit limit{1000, 1000};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, onRefusal);
  }

  const json small{{"level", 3}};
  const json large{{"level", 4}, {"padding", std::string(100'000, 'x')}};
};

TEST_F(FileStoresTest, OnlyAFlushWritesAndEachNameHasItsOwnFile) {
  const fs::path folder = file("not/made/yet");
  FileStores stores(folder);
  stores.open("a").data()["text"] = "中文";
  stores.open("b").data()["number"] = 1;
  EXPECT_FALSE(fs::exists(folder));

  EXPECT_FALSE(stores.open("a").flush());
  EXPECT_EQ(FileStores(folder).open("a").data(), json({{"text", "中文"}}));
  EXPECT_EQ(FileStores(folder).open("b").data(), json::object());

  EXPECT_FALSE(stores.open("a").clear());
  EXPECT_EQ(stores.open("a").data(), json::object());
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(FileStoresTest, UnreadableFilesAreSetAsideAndNeverOverwritten) {
  for (const char* content : {"{\"level\": 3", "[3]", ""}) {
    std::ofstream(file()) << content;
    EXPECT_EQ(loaded(), json::object());
    EXPECT_FALSE(save(small));
  }
  EXPECT_EQ(contentOf("save.json.unreadable"), "{\"level\": 3");
  EXPECT_EQ(contentOf("save.json.unreadable-2"), "[3]");
  EXPECT_TRUE(fs::exists(file("save.json.unreadable-3")));
  EXPECT_THAT(logLinesWith("Cannot read"), SizeIs(3));
  EXPECT_EQ(loaded(), small);
}

TEST_F(FileStoresTest, AKillInTheMiddleOfAWriteLeavesTheOldContent) {
  save(small);
  EXPECT_EXIT(
      {
        limitFileSize([](int) { ::kill(::getpid(), SIGKILL); });
        save(large);
      },
      testing::KilledBySignal(SIGKILL), "");

  EXPECT_EQ(loaded(), small);
  EXPECT_FALSE(save(large));
  EXPECT_EQ(loaded(), large);
}

TEST_F(FileStoresTest, AFailedWriteIsReportedAndLeavesOnlyTheOldFile) {
  save(small);
  EXPECT_EXIT(
      {
        limitFileSize(SIG_IGN);
        const bool reported = save(large) == std::errc::file_too_large;
        std::_Exit(reported && logLinesWith("Cannot write").size() == 1 ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");

  EXPECT_EQ(loaded(), small);
  EXPECT_EQ(std::distance(fs::directory_iterator(settings.data), {}), 1);
}

}  // namespace
}  // namespace desktop::test
