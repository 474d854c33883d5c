#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "eng/log.h"
#include "eng/store.h"
#include "support/temp_dir.h"

namespace {

using enginetest::TempDir;

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void writeAll(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

/// Captures the log lines of one tag while alive.
class LogCapture {
 public:
  explicit LogCapture(std::string tag) : tag_(std::move(tag)) {
    eng::setLogToStderr(false);
    eng::setLogSink([this](std::string_view t, std::string_view m) {
      if (t == tag_) lines.emplace_back(m);
    });
  }
  ~LogCapture() {
    eng::setLogSink(nullptr);
    eng::setLogToStderr(true);
  }
  std::vector<std::string> lines;

 private:
  std::string tag_;
};

/// A store file of many keys (several pages), flushed and closed.
std::string goodStoreBytes(const std::string& path) {
  {
    auto s = eng::openSqliteStore(path);
    for (int i = 0; i < 400; ++i) s->setIntegerForKey("key-number-" + std::to_string(i), i);
    s->flush();
  }
  return readAll(path);
}

class StoreOpenTest : public ::testing::Test {
 protected:
  /// Opens the damaged file at path: it must be set aside untouched and a working fresh store
  /// with defaults must take its place.
  void expectSetAsideAndFresh(const std::string& bytes) {
    LogCapture capture("store");
    auto s = eng::openSqliteStore(path);
    EXPECT_EQ(readAll(path + ".bad-1"), bytes);
    EXPECT_EQ(capture.lines.size(), 1u);
    EXPECT_EQ(s->getIntegerForKey("z", 200), 200);
    s->setIntegerForKey("z", 5);
    s->flush();
    s.reset();
    EXPECT_EQ(eng::openSqliteStore(path)->getIntegerForKey("z", 200), 5);
  }
  TempDir dir;
  const std::string path = dir.file("tarvelmont.db");
};

TEST_F(StoreOpenTest, GarbageBytesAreSetAside) {
  std::string noise(3000, '\0');
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>(i * 37 + 11);
  // SQLite alone would take a few stray bytes for an empty database and write over them.
  for (const std::string& junk : {noise, std::string("x"), std::string("SQLite format 3")}) {
    SCOPED_TRACE(junk.size());
    std::filesystem::remove(path + ".bad-1");
    writeAll(path, junk);
    expectSetAsideAndFresh(junk);
  }
}

TEST_F(StoreOpenTest, ATruncatedStoreIsSetAside) {
  const std::string good = goodStoreBytes(dir.file("source.db"));
  ASSERT_GT(good.size(), 8192u);
  const std::string cut = good.substr(0, good.size() / 2);
  writeAll(path, cut);
  expectSetAsideAndFresh(cut);
}

TEST_F(StoreOpenTest, ADatabaseOfSomeoneElsesTablesIsSetAside) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(
      sqlite3_exec(db, "CREATE TABLE scores(name TEXT, points INT)", nullptr, nullptr, nullptr),
      SQLITE_OK);
  sqlite3_close(db);
  expectSetAsideAndFresh(readAll(path));
}

// A file whose key index disagrees with its rows passes SQLite's quick check and loads, but
// every later write of a key it holds fails: the game would play a whole run saving nothing.
TEST_F(StoreOpenTest, AStoreWhoseKeyIndexDisagreesWithItsRowsIsSetAside) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "CREATE TABLE kv(key TEXT PRIMARY KEY, type INTEGER, value);"
                         "INSERT INTO kv VALUES('coins-key-in-index', 1, 25300);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  // Change the key as the index page spells it (the page after the table's), not in the row.
  std::string bytes = readAll(path);
  const std::size_t table = bytes.find("coins-key-in-index");
  const std::size_t index = bytes.find("coins-key-in-index", table + 1);
  ASSERT_NE(index, std::string::npos);
  bytes[index] = 'k';
  writeAll(path, bytes);
  expectSetAsideAndFresh(bytes);
}

TEST_F(StoreOpenTest, AnEarlierBadFileIsNeverOverwritten) {
  writeAll(path + ".bad-1", "older");
  writeAll(path, "not a database at all, just text that is long enough to have a header....");
  LogCapture capture("store");
  auto s = eng::openSqliteStore(path);
  EXPECT_EQ(readAll(path + ".bad-1"), "older");
  EXPECT_TRUE(std::filesystem::exists(path + ".bad-2"));
}

TEST_F(StoreOpenTest, AnEmptyFileBecomesAStore) {
  writeAll(path, "");
  auto s = eng::openSqliteStore(path);
  s->setBoolForKey("a", false);
  s.reset();
  EXPECT_FALSE(eng::openSqliteStore(path)->getBoolForKey("a", true));
  EXPECT_FALSE(std::filesystem::exists(path + ".bad-1"));
}

TEST_F(StoreOpenTest, WhenNoFileCanBeUsedTheStoreLivesInMemory) {
  std::filesystem::create_directories(path);  // a folder where the file should be
  LogCapture capture("store");
  auto s = eng::openSqliteStore(path);
  ASSERT_NE(s, nullptr);
  s->setIntegerForKey("z", 9);
  s->flush();
  EXPECT_EQ(s->getIntegerForKey("z", 0), 9);
  EXPECT_EQ(capture.lines.size(), 1u);
  EXPECT_TRUE(std::filesystem::is_directory(path));  // left as it was
}

TEST(StorePathTest, DefaultPathIsTheUserFolderPlusTheFileName) {
  EXPECT_EQ(eng::defaultStorePath("/home/p/.local/share/tarvelmont/"),
            "/home/p/.local/share/tarvelmont/tarvelmont.db");
  EXPECT_EQ(eng::defaultStorePath("/data"), "/data/tarvelmont.db");
  EXPECT_EQ(eng::defaultStorePath(""), "tarvelmont.db");
}

}  // namespace
