// One copy of the game at a time keeps its progress in a data folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "desktop/folders.h"
#include "play/scratch_folder.h"

namespace desktop::test {
namespace {

TEST(FolderLockTest, OneProcessHoldsTheFolderUntilItEndsHoweverItEnds) {
  const play::ScratchFolder scratch;
  const std::filesystem::path folder = scratch.path() / "not made yet";
  {
    const FolderLock first(folder);
    EXPECT_TRUE(first.held());
    // A second lock is refused even within the same process.
    const FolderLock second(folder);
    EXPECT_TRUE(second.heldElsewhere());
    EXPECT_FALSE(second.held());
  }
  // The end of the block destroyed both locks, which frees the folder.
  EXPECT_TRUE(FolderLock(folder).held());

  int pipe[2];
  ASSERT_EQ(::pipe(pipe), 0);
  const pid_t holder = ::fork();
  if (holder == 0) {
    const FolderLock lock(folder);
    const char held = lock.held() ? 'y' : 'n';
    // The byte tells the parent that the lock has been tried, and its `read` waits for that. The
    // child then sleeps with the lock in hand until it is killed.
    if (::write(pipe[1], &held, 1) == 1) ::pause();
    std::_Exit(1);
  }
  char held = 0;
  ASSERT_EQ(::read(pipe[0], &held, 1), 1);
  EXPECT_EQ(held, 'y');
  EXPECT_TRUE(FolderLock(folder).heldElsewhere());

  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  // SIGKILL runs no destructor, so the system itself must have let go of the lock. Waiting for the
  // child first makes sure that it has ended.
  EXPECT_TRUE(FolderLock(folder).held());
  ::close(pipe[0]);
  ::close(pipe[1]);
}

}  // namespace
}  // namespace desktop::test
