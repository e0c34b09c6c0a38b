// The stores keep what was written, whatever happens to the process or to their files.
#include "desktop/file_stores.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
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

  // An `error_code` is true when it holds an error, so `EXPECT_FALSE(save(...))` expects success.
  // Both calls of `open` reach the same store, or the flush would not write what the first one
  // set.
  std::error_code save(const json& content) const {
    FileStores stores(settings.data);
    stores.open("save").data() = content;
    return stores.open("save").flush();
  }

  /// The system refuses to let any file of this process grow beyond 1000 bytes.
  static void limitFileSize(void (*onRefusal)(int)) {
    // The limit is hard as well as soft, so an ordinary process cannot lift it again. Call this
    // only in the child of an `EXPECT_EXIT`, where it ends with the child. Passing the limit
    // raises SIGXFSZ, and if that is ignored the write fails with "file too large".
    const rlimit limit{1000, 1000};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, onRefusal);
  }

  /// `depth` arrays, one inside the other, as the value of a key.
  static std::string nested(std::size_t depth) {
    // The object around the arrays is a level too: `nested(2)` gives `{"level": [[]]}`, three
    // levels deep.
    return "{\"level\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
  }

  const json small{{"level", 3}};
  // Far beyond the 1000 bytes of `limitFileSize`, while `small` fits within them, so under the
  // limit only a write of this one is refused.
  const json large{{"level", 4}, {"padding", std::string(100'000, 'x')}};
};

TEST_F(FileStoresTest, OnlyAFlushWritesAndEachNameHasItsOwnFile) {
  // None of the three folders exists, and changing the data in memory must not create them. The
  // first flush has to make the whole path.
  const fs::path folder = file("not/made/yet");
  FileStores stores(folder);
  stores.open("a").data()["text"] = "中文";
  stores.open("b").data()["number"] = 1;
  EXPECT_FALSE(fs::exists(folder));

  EXPECT_FALSE(stores.open("a").flush());
  EXPECT_EQ(FileStores(folder).open("a").data(), json({{"text", "中文"}}));
  // "b" was changed but not flushed, so a fresh set of stores finds no file for it and starts with
  // an empty object.
  EXPECT_EQ(FileStores(folder).open("b").data(), json::object());

  EXPECT_FALSE(stores.open("a").clear());
  EXPECT_EQ(stores.open("a").data(), json::object());
  // Clearing takes the file away as well as the content. A file holding `{}` would fail here.
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(FileStoresTest, UnreadableFilesAreSetAsideAndNeverOverwritten) {
  // Cut short, valid JSON but no object, and empty. Each round's `loaded` moves the bad file
  // aside, `save` then fills the free name with good content, and the next round overwrites that
  // with the next bad file. The order decides which number each one gets below.
  for (const char* content : {"{\"level\": 3", "[3]", ""}) {
    std::ofstream(file()) << content;
    EXPECT_EQ(loaded(), json::object());
    EXPECT_FALSE(save(small));
  }
  EXPECT_EQ(contentOf("save.json.unreadable"), "{\"level\": 3");
  EXPECT_EQ(contentOf("save.json.unreadable-2"), "[3]");
  // The third file was empty, so its content would look the same as that of a missing file. Only
  // its existence tells.
  EXPECT_TRUE(fs::exists(file("save.json.unreadable-3")));
  EXPECT_THAT(logLinesWith("Cannot read"), SizeIs(3));
  EXPECT_EQ(loaded(), small);
}

TEST_F(FileStoresTest, FilesBeyondTheLimitsOfAServersAnswerAreSetAside) {
  // Deeper than any answer may be, or larger: each of these once crashed the first write, took
  // gigabytes to write back, or slowed every start and every write by seconds.
  const std::string beyond[]{nested(64), nested(10'000), nested(100'000),
                             "{\"padding\": \"" + std::string(9'000'000, 'x') + "\"}"};
  for (const std::string& content : beyond) {
    std::ofstream(file()) << content;
    EXPECT_EQ(loaded(), json::object()) << content.size();
    ASSERT_FALSE(save(small));
    // The size shows that the file was moved aside whole and not cut or rewritten.
    EXPECT_EQ(fs::file_size(file("save.json.unreadable")), content.size());
    EXPECT_EQ(loaded(), small);
    // Frees the plain name, so that the next round's file is not numbered `-2`.
    fs::remove(file("save.json.unreadable"));
  }
  EXPECT_THAT(logLinesWith("nested too deeply"), SizeIs(3));
  EXPECT_THAT(logLinesWith("larger than"), SizeIs(1));

  // The boundary from the other side: 63 arrays and their object make 64 levels and still load,
  // while 64 arrays were refused above. The size of 1 is the single key.
  std::ofstream(file()) << nested(63);
  EXPECT_EQ(loaded().size(), 1);
}

TEST_F(FileStoresTest, WhatIsNoRegularFileIsSetAsideWithoutWaitingForIt) {
  ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0);
  // The work is done in a child process, so that a blocked open ends with the alarm's signal and
  // fails the exit check instead of hanging the whole run. What the child does to the folder
  // remains for the check after it.
  EXPECT_EXIT(
      {
        ::alarm(10);  // A pipe with no writer blocks a plain open for ever.
        std::_Exit(loaded() == json::object() && !save(small) && loaded() == small ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
  // The pipe itself was renamed, and the save put a regular file in its place.
  EXPECT_TRUE(fs::is_fifo(file("save.json.unreadable")));
}

TEST_F(FileStoresTest, ALinkedFileIsWrittenThroughItsLink) {
  const fs::path elsewhere = file("elsewhere");
  fs::create_directory(elsewhere);
  for (const char* target : {"elsewhere/real.json", "elsewhere/not yet.json"}) {
    fs::remove(file());
    // The target is relative, and the system resolves it from the folder that holds the link,
    // which is why `file(target)` names the same file. Removing `file()` before this takes away
    // the link and leaves its target.
    fs::create_symlink(target, file());
    if (fs::exists(file())) std::ofstream(file()) << small;
    EXPECT_FALSE(save(large));
    EXPECT_TRUE(fs::is_symlink(file())) << target;
    EXPECT_EQ(json::parse(std::ifstream(file(target))), large);
  }
  // One file for each target and nothing else: the writes left no temporary file beside them.
  EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), {}), 2);
}

TEST_F(FileStoresTest, LeftoversOfWritesThatWereCutShortAreRemoved) {
  // Among them those beside the file that a link leads to.
  fs::create_directory(file("elsewhere"));
  // The link leads to a file that does not exist, and yet the leftovers beside that place have to
  // go.
  fs::create_symlink("elsewhere/real.json", file("linked.json"));
  const char* leftovers[]{"save.json.123.tmp", "b.json.4.tmp", "elsewhere/real.json.56.tmp"};
  // Near misses that must survive: no digits before `.tmp`, a name without `.json`, a file already
  // set aside, and a leftover in a subfolder beside a name that no link leads to. `b.json.4.tmp`
  // above goes although there is no `b.json`.
  const char* kept[]{"save.json",   "save.json.x.tmp",      "save.json..tmp",
                     "notes.7.tmp", "save.json.unreadable", "elsewhere/other.json.8.tmp"};
  for (const char* name : leftovers) std::ofstream(file(name)) << small;
  for (const char* name : kept) std::ofstream(file(name)) << small;

  FileStores::removeLeftovers(settings.data);
  for (const char* name : leftovers) EXPECT_FALSE(fs::exists(file(name))) << name;
  for (const char* name : kept) EXPECT_TRUE(fs::exists(file(name))) << name;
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
  // Whatever the killed write left behind must not stand in the way of the next one.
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
  // Only `save.json` is left, so the failed write removed its own temporary file.
  EXPECT_EQ(std::distance(fs::directory_iterator(settings.data), {}), 1);
}

}  // namespace
}  // namespace desktop::test
