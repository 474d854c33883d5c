/// @file sqlite_db.h Thin helpers over the SQLite C API used by the store.
#pragma once

#include <sqlite3.h>

#include <string>

namespace eng::sqlite {

/// A prepared statement, finalised when it goes out of scope.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql);
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool ok() const { return stmt_ != nullptr; }
  int prepareResult() const { return prepareRc_; }
  sqlite3_stmt* get() const { return stmt_; }
  /// The text of a column ("" for NULL).
  std::string text(int column) const;

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int prepareRc_ = SQLITE_OK;
};

/// Runs SQL that returns no rows we need; the SQLite result code.
int exec(sqlite3* db, const char* sql);

/// Whether a result code says the file itself is not a usable database (as opposed to being
/// busy, locked, read-only or out of space, which a later run may not meet).
bool meansDamagedFile(int rc);

}  // namespace eng::sqlite
