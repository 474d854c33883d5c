/// @file sqlite_store.cpp The store kept in an SQLite file.
#include "sqlite_store.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <set>
#include <string_view>
#include <type_traits>
#include <variant>

#include "eng/log.h"
#include "sqlite_db.h"

namespace eng {

namespace {

// Value kinds in the type column.
enum Kind : int { kBool = 0, kInt = 1, kFloat = 2, kDouble = 3 };

std::int32_t saturateInt(sqlite3_int64 v) {
  using Lim = std::numeric_limits<std::int32_t>;
  return static_cast<std::int32_t>(std::clamp<sqlite3_int64>(v, Lim::min(), Lim::max()));
}

/// SQLite keeps a NaN as NULL; read it back as NaN.
double realColumn(sqlite3_stmt* s, int column) {
  if (sqlite3_column_type(s, column) == SQLITE_NULL)
    return std::numeric_limits<double>::quiet_NaN();
  return sqlite3_column_double(s, column);
}

void bindValue(sqlite3_stmt* s, const MemoryStore::Value& v) {
  std::visit(
      [s](auto x) {
        using T = decltype(x);
        if constexpr (std::is_same_v<T, bool>) {
          sqlite3_bind_int(s, 2, kBool);
          sqlite3_bind_int64(s, 3, x ? 1 : 0);
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
          sqlite3_bind_int(s, 2, kInt);
          sqlite3_bind_int64(s, 3, x);
        } else {
          sqlite3_bind_int(s, 2, std::is_same_v<T, float> ? kFloat : kDouble);
          sqlite3_bind_double(s, 3, static_cast<double>(x));
        }
      },
      v);
}

/// A file that is absent, empty, or starts with the database header. SQLite itself would take
/// a file of a few stray bytes for an empty database and write over it.
bool mayBeDatabase(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return true;
  static constexpr char kMagic[] = "SQLite format 3";  // and its terminating zero
  char head[sizeof kMagic] = {};
  in.read(head, sizeof head);
  if (in.gcount() == 0) return true;
  return in.gcount() == sizeof head && std::memcmp(head, kMagic, sizeof head) == 0;
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::open(const std::string& path, OpenError& error) {
  if (!mayBeDatabase(path)) {
    error = OpenError::DamagedFile;
    return nullptr;
  }
  sqlite3* db = nullptr;
  const int rc =
      sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_close_v2(db);
    error = OpenError::Unusable;
    return nullptr;
  }
  sqlite3_busy_timeout(db, 2000);
  std::unique_ptr<SqliteStore> store(new SqliteStore(db, false));
  const int check = store->checkAndLoad();
  if (check != SQLITE_OK) {
    error = sqlite::meansDamagedFile(check) ? OpenError::DamagedFile : OpenError::Unusable;
    store->dirty_.clear();
    return nullptr;
  }
  error = OpenError::None;
  return store;
}

std::unique_ptr<SqliteStore> SqliteStore::openImage(const std::string& image, OpenError& error) {
  error = OpenError::DamagedFile;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close_v2(db);
    error = OpenError::Unusable;
    return nullptr;
  }
  std::unique_ptr<SqliteStore> store(new SqliteStore(db, true));
  if (image.empty()) {
    error = OpenError::None;  // a file of no bytes is an empty store
    return store;
  }
  auto* bytes = static_cast<unsigned char*>(sqlite3_malloc64(image.size()));
  if (!bytes) return nullptr;
  std::copy(image.begin(), image.end(), bytes);
  const auto size = static_cast<sqlite3_int64>(image.size());
  // Owned by SQLite from here, freed when the connection closes.
  if (sqlite3_deserialize(db, "main", bytes, size, size,
                          SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) !=
      SQLITE_OK) {
    return nullptr;
  }
  const int check = store->checkAndLoad();
  if (check != SQLITE_OK) {
    if (!sqlite::meansDamagedFile(check)) error = OpenError::Unusable;
    return nullptr;
  }
  error = OpenError::None;
  return store;
}

SqliteStore::~SqliteStore() {
  flush();
  sqlite3_close_v2(db_);
}

int SqliteStore::checkAndLoad() {
  // The first read of the file: garbage fails here with "not a database".
  if (int rc = sqlite::exec(db_, "SELECT count(*) FROM sqlite_master"); rc != SQLITE_OK) return rc;
  {
    // The full check: the quick one does not compare the key index with the rows, and a file
    // whose index disagrees reads well but refuses every later write, so progress would be
    // lost for the whole run. The store holds a few dozen keys; the full check costs nothing.
    sqlite::Statement check(db_, "PRAGMA integrity_check");
    if (!check.ok()) return check.prepareResult();
    const int rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? SQLITE_CORRUPT : rc;
    if (check.text(0) != "ok") return SQLITE_CORRUPT;
  }
  if (int rc = checkSchema(); rc != SQLITE_OK) return rc;
  if (readOnly_) return hasTable() ? load() : SQLITE_OK;
  // Only now that the file is known to be ours is anything written to it.
  if (int rc = sqlite::exec(db_, "PRAGMA journal_mode=WAL"); rc != SQLITE_OK) return rc;
  if (int rc = sqlite::exec(db_, "PRAGMA synchronous=FULL"); rc != SQLITE_OK) return rc;
  const char* create = "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, type INTEGER, value)";
  if (int rc = sqlite::exec(db_, create); rc != SQLITE_OK) return rc;
  return load();
}

int SqliteStore::checkSchema() {
  std::set<std::string> tables;
  {
    sqlite::Statement list(db_, "SELECT name FROM sqlite_master WHERE type = 'table'");
    if (!list.ok()) return list.prepareResult();
    int rc;
    while ((rc = sqlite3_step(list.get())) == SQLITE_ROW) tables.insert(list.text(0));
    if (rc != SQLITE_DONE) return rc;
  }
  if (!tables.count("kv")) {
    // An empty database becomes ours; one holding someone else's tables is not a store.
    for (const std::string& t : tables) {
      if (!std::string_view(t).starts_with("sqlite_")) return SQLITE_CORRUPT;
    }
    return SQLITE_OK;
  }
  std::set<std::string> columns;
  sqlite::Statement info(db_, "PRAGMA table_info(kv)");
  if (!info.ok()) return info.prepareResult();
  int rc;
  while ((rc = sqlite3_step(info.get())) == SQLITE_ROW) columns.insert(info.text(1));
  if (rc != SQLITE_DONE) return rc;
  const bool ours = columns.count("key") && columns.count("type") && columns.count("value");
  return ours ? SQLITE_OK : SQLITE_CORRUPT;
}

int SqliteStore::load() {
  sqlite::Statement rows(db_, "SELECT key, type, value FROM kv");
  if (!rows.ok()) return rows.prepareResult();
  sqlite3_stmt* s = rows.get();
  int rc;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    if (sqlite3_column_type(s, 0) == SQLITE_NULL) continue;
    const std::string key = rows.text(0);
    switch (sqlite3_column_int(s, 1)) {
      case kBool:
        cache_.setBoolForKey(key, sqlite3_column_int64(s, 2) != 0);
        break;
      case kInt:
        cache_.setIntegerForKey(key, saturateInt(sqlite3_column_int64(s, 2)));
        break;
      case kFloat:
        cache_.setFloatForKey(key, static_cast<float>(realColumn(s, 2)));
        break;
      case kDouble:
        cache_.setDoubleForKey(key, realColumn(s, 2));
        break;
      default:
        break;  // a kind this version does not know: left alone
    }
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool SqliteStore::getBoolForKey(const std::string& key, bool def) {
  return cache_.getBoolForKey(key, def);
}

std::int32_t SqliteStore::getIntegerForKey(const std::string& key, std::int32_t def) {
  return cache_.getIntegerForKey(key, def);
}

float SqliteStore::getFloatForKey(const std::string& key, float def) {
  return cache_.getFloatForKey(key, def);
}

double SqliteStore::getDoubleForKey(const std::string& key, double def) {
  return cache_.getDoubleForKey(key, def);
}

void SqliteStore::setBoolForKey(const std::string& key, bool v) {
  cache_.setBoolForKey(key, v);
  dirty_.insert(key);
}

void SqliteStore::setIntegerForKey(const std::string& key, std::int32_t v) {
  cache_.setIntegerForKey(key, v);
  dirty_.insert(key);
}

void SqliteStore::setFloatForKey(const std::string& key, float v) {
  cache_.setFloatForKey(key, v);
  dirty_.insert(key);
}

void SqliteStore::setDoubleForKey(const std::string& key, double v) {
  cache_.setDoubleForKey(key, v);
  dirty_.insert(key);
}

bool SqliteStore::hasTable() {
  sqlite::Statement find(db_, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'kv'");
  return find.ok() && sqlite3_step(find.get()) == SQLITE_ROW;
}

void SqliteStore::flush() {
  // A store read from a file it may not write keeps what changes in memory only.
  if (readOnly_ || dirty_.empty()) return;
  lastWriteFailed_ = !writeDirty();
  if (!lastWriteFailed_) {
    dirty_.clear();
    return;
  }
  // Kept dirty: the next flush tries again. The reason is taken before the rollback, which
  // would replace it with its own (successful) result.
  const std::string why = sqlite3_errmsg(db_);
  sqlite::exec(db_, "ROLLBACK");
  if (!reportedWriteError_) {
    reportedWriteError_ = true;
    log("store", "cannot write the store: " + why);
  }
}

bool SqliteStore::writeDirty() {
  if (sqlite::exec(db_, "BEGIN IMMEDIATE") != SQLITE_OK) return false;
  {
    sqlite::Statement put(db_, "INSERT OR REPLACE INTO kv(key, type, value) VALUES(?1, ?2, ?3)");
    if (!put.ok()) return false;
    for (const std::string& key : dirty_) {
      const auto it = cache_.values().find(key);
      if (it == cache_.values().end()) continue;
      sqlite3_bind_text(put.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
      bindValue(put.get(), it->second);
      if (sqlite3_step(put.get()) != SQLITE_DONE) return false;
      sqlite3_reset(put.get());
    }
  }
  return sqlite::exec(db_, "COMMIT") == SQLITE_OK;
}

}  // namespace eng
