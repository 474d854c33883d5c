/// @file sqlite_db.cpp Thin helpers over the SQLite C API used by the store.
#include "sqlite_db.h"

namespace eng::sqlite {

Statement::Statement(sqlite3* db, const char* sql) {
  prepareRc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
  if (prepareRc_ != SQLITE_OK) {
    // Leaves stmt_ null after a failure, which is what ok() tests; the code stays available in
    // prepareResult().
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
  }
}

std::string Statement::text(int column) const {
  // The text is fetched before its byte count, so the count belongs to the UTF-8 form.
  const unsigned char* s = sqlite3_column_text(stmt_, column);
  if (!s) return {};
  return std::string(reinterpret_cast<const char*>(s),
                     static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
}

int exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

bool meansDamagedFile(int rc) {
  // The low byte is the primary code: the extended code 267 gives 11, SQLITE_CORRUPT.
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
      return true;
    default:
      return false;
  }
}

}  // namespace eng::sqlite
