// A store that cannot be written still shows what it holds, the write-ahead log's commits
// included, and nothing beside it is created or changed: not by opening it, not by writing and
// flushing it, not by closing it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "eng/store.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using enginetest::TempDir;

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

/// Every file of a folder with its bytes.
std::map<std::string, std::string> snapshot(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(dir)) {
    files[entry.path().filename().string()] = readAll(entry.path());
  }
  return files;
}

/// Leaves in `into` the files a killed game leaves: the store with commits still in its log.
/// `rounds` flushes of "z" = 1000, 2000, ... and a level key; the last flush is the log's.
void leaveStoreWithLog(const fs::path& into, int rounds) {
  const fs::path live = into.string() + "-live";
  fs::create_directories(live);
  const std::string path = (live / "tarvelmont.db").string();
  auto store = eng::openSqliteStore(path);
  store->setBoolForKey("n", false);
  store->setDoubleForKey("l", 12345.5);
  for (int i = 1; i <= rounds; ++i) {
    store->setIntegerForKey("z", 1000 * i);
    store->setIntegerForKey("x", 1 + i);
    store->flush();
  }
  // Copied while the store is open, as the process was killed: the log is not checkpointed.
  for (const char* suffix : {"", "-wal"}) {
    fs::copy_file(path + suffix, into / (std::string("tarvelmont.db") + suffix));
  }
  store.reset();
  fs::remove_all(live);
}

void expectHolds(eng::KeyValueStore& store, int rounds) {
  EXPECT_EQ(store.getIntegerForKey("z", 200), 1000 * rounds);
  EXPECT_EQ(store.getIntegerForKey("x", 1), 1 + rounds);
  EXPECT_FALSE(store.getBoolForKey("n", true));
  EXPECT_DOUBLE_EQ(store.getDoubleForKey("l", 0), 12345.5);
}

/// Sets or clears the immutable flag, which refuses writes to root as well.
bool setImmutable(const fs::path& path, bool on) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
  if (fd < 0) return false;
  int flags = 0;
  bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (ok) {
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(fd);
  return ok;
}

/// Opens, reads, writes, flushes and closes the store at path; checks what it showed and that
/// the folder is as it was.
void expectReadUntouched(const fs::path& dir, int rounds, eng::StoreAccess access) {
  const auto before = snapshot(dir);
  {
    auto store = eng::openSqliteStore((dir / "tarvelmont.db").string(), access);
    expectHolds(*store, rounds);
    EXPECT_FALSE(store->keepsProgress());
    // The game goes on in memory.
    store->setIntegerForKey("z", 7);
    store->flush();
    EXPECT_EQ(store->getIntegerForKey("z", 0), 7);
  }
  EXPECT_EQ(snapshot(dir), before);
}

}  // namespace

TEST(StoreReadOnlyTest, TheLogsCommitsAreReadAndNothingIsTouched) {
  TempDir top;
  for (int rounds : {1, 3}) {
    const fs::path dir = top.path() / std::to_string(rounds);
    fs::create_directories(dir);
    leaveStoreWithLog(dir, rounds);
    ASSERT_GT(fs::file_size(dir / "tarvelmont.db-wal"), 0u);
    expectReadUntouched(dir, rounds, eng::StoreAccess::ReadOnly);
  }
}

TEST(StoreReadOnlyTest, ACutLogGivesWhatSqliteItselfReadsFromIt) {
  TempDir top;
  const fs::path source = top.path() / "source";
  fs::create_directories(source);
  leaveStoreWithLog(source, 4);
  const std::string wal = readAll(source / "tarvelmont.db-wal");
  const std::string db = readAll(source / "tarvelmont.db");
  int round = 0;
  // Cut inside each frame and at frame boundaries; also one byte flipped near the end.
  for (std::size_t keep = 0; keep <= wal.size(); keep += 1000) {
    for (bool flip : {false, true}) {
      std::string cut = wal.substr(0, keep);
      if (flip && cut.size() > 100) cut[cut.size() - 50] ^= 0x5a;
      const fs::path mine = top.path() / ("mine" + std::to_string(round));
      const fs::path theirs = top.path() / ("theirs" + std::to_string(round++));
      for (const fs::path& d : {mine, theirs}) {
        fs::create_directories(d);
        std::ofstream(d / "tarvelmont.db", std::ios::binary) << db;
        std::ofstream(d / "tarvelmont.db-wal", std::ios::binary) << cut;
      }
      auto readOnly =
          eng::openSqliteStore((mine / "tarvelmont.db").string(), eng::StoreAccess::ReadOnly);
      auto sqlite = eng::openSqliteStore((theirs / "tarvelmont.db").string());
      ASSERT_TRUE(sqlite->keepsProgress());
      for (const char* key : {"z", "x"}) {
        EXPECT_EQ(readOnly->getIntegerForKey(key, -1), sqlite->getIntegerForKey(key, -1))
            << key << ", log cut to " << keep << (flip ? " and damaged" : "");
      }
    }
  }
}

TEST(StoreReadOnlyTest, DamagedOrMissingFilesGiveAnEmptyStoreAndStayAsTheyAre) {
  TempDir dir;
  std::ofstream(dir.file("tarvelmont.db"), std::ios::binary) << "not a database at all, no";
  const auto before = snapshot(dir.path());
  {
    auto store = eng::openSqliteStore(dir.file("tarvelmont.db"), eng::StoreAccess::ReadOnly);
    EXPECT_EQ(store->getIntegerForKey("z", 200), 200);
    EXPECT_FALSE(store->keepsProgress());
    auto missing = eng::openSqliteStore(dir.file("absent.db"), eng::StoreAccess::ReadOnly);
    EXPECT_EQ(missing->getIntegerForKey("z", 200), 200);
  }
  EXPECT_EQ(snapshot(dir.path()), before);  // not set aside, nothing created
}

// The real thing, where the file system allows it: a folder or a file marked immutable, which
// the probe finds unwritable without being told.
TEST(StoreReadOnlyTest, AnImmutableFolderOrFileIsFoundAndLeftAlone) {
  TempDir top;
  for (const bool folder : {true, false}) {
    const fs::path dir = top.path() / (folder ? "folder" : "file");
    fs::create_directories(dir);
    leaveStoreWithLog(dir, 2);
    const fs::path target = folder ? dir : dir / "tarvelmont.db";
    if (!setImmutable(target, true)) GTEST_SKIP() << "no immutable flag on this file system";
    expectReadUntouched(dir, 2, eng::StoreAccess::Probe);
    ASSERT_TRUE(setImmutable(target, false));
  }
}

TEST(StoreReadOnlyTest, AWritableStoreKeepsProgress) {
  TempDir dir;
  auto store = eng::openSqliteStore(dir.file("tarvelmont.db"));
  store->setIntegerForKey("z", 5);
  store->flush();
  EXPECT_TRUE(store->keepsProgress());
}

TEST(StoreReadOnlyTest, AFlushThatFailsSaysSoAndTheNextOneTriesAgain) {
  TempDir dir;
  const std::string path = dir.file("tarvelmont.db");
  auto store = eng::openSqliteStore(path);
  store->setIntegerForKey("z", 1);
  store->flush();
  ASSERT_TRUE(fs::exists(path + "-wal"));
  if (!setImmutable(path + "-wal", true)) GTEST_SKIP() << "no immutable flag on this file system";
  store->setIntegerForKey("z", 2);
  store->flush();  // the medium refuses the write, as a full disk does
  EXPECT_FALSE(store->keepsProgress());
  ASSERT_TRUE(setImmutable(path + "-wal", false));
  store->flush();
  EXPECT_TRUE(store->keepsProgress());
  store.reset();
  EXPECT_EQ(eng::openSqliteStore(path)->getIntegerForKey("z", 0), 2);
}
