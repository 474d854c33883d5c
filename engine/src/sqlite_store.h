/// @file sqlite_store.h The store kept in an SQLite file: one table (key, type, value).
/// Reads and writes go to memory at once; flush writes what changed in one transaction.
#pragma once

#include <sqlite3.h>

#include <memory>
#include <set>
#include <string>

#include "eng/store.h"

namespace eng {

class SqliteStore final : public KeyValueStore {
 public:
  enum class OpenError { None, DamagedFile, Unusable };
  /// Opens, checks and loads the store at path (creating it when absent). nullptr and the
  /// reason when the file cannot be used: damaged (not a database, corrupt, foreign tables)
  /// or unusable for now (cannot be opened, busy, read-only).
  static std::unique_ptr<SqliteStore> open(const std::string& path, OpenError& error);
  /// Loads a store from the bytes of a database image (readCommittedImage) into memory, for a
  /// store that must not be written: flush writes nothing and keepsProgress is false. nullptr
  /// and the reason when the image is not a usable store.
  static std::unique_ptr<SqliteStore> openImage(const std::string& image, OpenError& error);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  bool getBoolForKey(const std::string& key, bool def) override;
  std::int32_t getIntegerForKey(const std::string& key, std::int32_t def) override;
  float getFloatForKey(const std::string& key, float def) override;
  double getDoubleForKey(const std::string& key, double def) override;
  void setBoolForKey(const std::string& key, bool v) override;
  void setIntegerForKey(const std::string& key, std::int32_t v) override;
  void setFloatForKey(const std::string& key, float v) override;
  void setDoubleForKey(const std::string& key, double v) override;
  void flush() override;
  bool keepsProgress() const override { return !readOnly_ && !lastWriteFailed_; }

 private:
  SqliteStore(sqlite3* db, bool readOnly) : db_(db), readOnly_(readOnly) {}
  /// Checks the file and its schema, then loads every row; an SQLite result code.
  int checkAndLoad();
  int checkSchema();
  bool hasTable();
  int load();
  bool writeDirty();

  sqlite3* db_;
  MemoryStore cache_;
  std::set<std::string> dirty_;
  bool reportedWriteError_ = false;
  const bool readOnly_;
  bool lastWriteFailed_ = false;
};

}  // namespace eng
