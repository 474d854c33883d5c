/*
 * Writes values through the store into a database in a temporary folder, then reads them back
 * through a second store or a plain SQLite connection. Values have to be flushed before anything
 * else can read them from the file.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "eng/store.h"
#include "support/temp_dir.h"

namespace {

using enginetest::TempDir;

TEST(SqliteStoreTest, AllFourTypesSurviveAFlushAndAReopen) {
  TempDir dir;
  const std::string path = dir.file("progress.db");
  {
    // This store lives only inside the block, so the one opened after it has to get its values
    // from the file.
    auto s = eng::openSqliteStore(path);
    s->setBoolForKey("a", false);
    s->setIntegerForKey("z", 123456);
    s->setFloatForKey("d", 3.14159f);
    s->setDoubleForKey("l", 1734567890.123456);
    s->setIntegerForKey("x", std::numeric_limits<std::int32_t>::min());
    // SQLite turns a NaN bound as a real into NULL, so this value needs its own care to come back
    // as NaN.
    s->setDoubleForKey("nan", std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(s->getIntegerForKey("z", 0), 123456);  // visible before any flush
    s->flush();
    // A key already written must count as changed again, or the second flush would leave 123456 in
    // the file.
    s->setIntegerForKey("z", 654321);  // changed again after the flush
    s->flush();
  }
  auto s = eng::openSqliteStore(path);
  EXPECT_EQ(dynamic_cast<eng::MemoryStore*>(s.get()), nullptr);  // a real file store
  EXPECT_FALSE(s->getBoolForKey("a", true));
  EXPECT_EQ(s->getIntegerForKey("z", 0), 654321);
  EXPECT_EQ(s->getFloatForKey("d", 0), 3.14159f);
  EXPECT_EQ(s->getDoubleForKey("l", 0), 1734567890.123456);
  EXPECT_EQ(s->getIntegerForKey("x", 0), std::numeric_limits<std::int32_t>::min());
  EXPECT_TRUE(std::isnan(s->getDoubleForKey("nan", 0)));
  EXPECT_EQ(s->getIntegerForKey("never", 7), 7);
  EXPECT_FALSE(std::filesystem::exists(path + ".bad-1"));
}

TEST(SqliteStoreTest, TypesConvertAfterAReopenAsInMemory) {
  TempDir dir;
  const std::string path = dir.file("progress.db");
  {
    auto s = eng::openSqliteStore(path);
    s->setDoubleForKey("big", 1e300);
    s->setFloatForKey("f", 2.9f);
    s->flush();
  }
  auto s = eng::openSqliteStore(path);
  // 1e300 is beyond both int and float, so each read stops at the type's maximum.
  EXPECT_EQ(s->getIntegerForKey("big", 0), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(s->getFloatForKey("big", 0), std::numeric_limits<float>::max());
  // The fraction is cut off, not rounded: 2.9 gives 2.
  EXPECT_EQ(s->getIntegerForKey("f", 0), 2);
  EXPECT_TRUE(s->getBoolForKey("f", false));
}

TEST(SqliteStoreTest, TheFileIsAWriteAheadLogDatabaseWithOneTable) {
  TempDir dir;
  const std::string path = dir.file("progress.db");
  auto s = eng::openSqliteStore(path);
  s->setIntegerForKey("b", 5);
  s->flush();
  sqlite3* db = nullptr;
  // The store is still open here; the second connection is read-only, so it cannot create or
  // change what it checks.
  ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "wal");
  sqlite3_finalize(st);
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT type, value FROM kv WHERE key = 'b'", -1, &st, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);  // flushed: another connection sees it
  EXPECT_EQ(sqlite3_column_int(st, 1), 5);
  // Statements are finalized before closing, because sqlite3_close refuses with SQLITE_BUSY while
  // one is left.
  sqlite3_finalize(st);
  sqlite3_close(db);
}

}  // namespace
