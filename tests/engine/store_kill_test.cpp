// The save store survives the process being killed at any moment: a child writes and flushes in
// a loop and is killed with SIGKILL after a seeded random number of completed flushes; every
// reopen finds a readable store holding at least the last flushed values.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "eng/store.h"
#include "support/temp_dir.h"

namespace {

/// The child: writes "n" = 1, 2, 3 ... (and a few keys beside it), flushing after each, and
/// reports every completed flush on the pipe. Never returns.
[[noreturn]] void writeForever(const std::string& path, int reportFd) {
  auto store = eng::openSqliteStore(path);
  for (std::int32_t n = store->getIntegerForKey("n", 0) + 1;; ++n) {
    store->setIntegerForKey("n", n);
    store->setDoubleForKey("t", n * 0.5);
    store->setBoolForKey("odd", n % 2 == 1);
    store->flush();
    if (write(reportFd, &n, sizeof n) != sizeof n) _exit(3);
  }
}

/// Runs one child until `flushes` flushes are reported, kills it; the last value reported.
std::int32_t killAfter(const std::string& path, int flushes) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    writeForever(path, fds[1]);
  }
  close(fds[1]);
  std::int32_t last = -1;
  for (int i = 0; i < flushes; ++i) {
    if (read(fds[0], &last, sizeof last) != sizeof last) break;
  }
  kill(child, SIGKILL);  // the child is somewhere in its next write or flush
  int status = 0;
  waitpid(child, &status, 0);
  close(fds[0]);
  return last;
}

TEST(StoreKillTest, EveryReopenAfterAKillHoldsTheLastFlush) {
  enginetest::TempDir dir;
  const std::string path = dir.file("store.db");
  std::srand(20261222);
  for (int round = 0; round < 200; ++round) {
    const std::int32_t flushed = killAfter(path, 1 + std::rand() % 6);
    ASSERT_GT(flushed, 0) << "round " << round;
    auto store = eng::openSqliteStore(path);
    const std::int32_t n = store->getIntegerForKey("n", -1);
    ASSERT_GE(n, flushed) << "round " << round;
    // The keys of one flush stay together.
    EXPECT_DOUBLE_EQ(store->getDoubleForKey("t", -1), n * 0.5) << "round " << round;
    EXPECT_EQ(store->getBoolForKey("odd", n % 2 == 0), n % 2 == 1) << "round " << round;
  }
  // No reopen ever found the file damaged and set it aside.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    EXPECT_EQ(entry.path().filename().string().find(".bad-"), std::string::npos) << entry.path();
  }
}

}  // namespace
