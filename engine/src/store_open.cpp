/// @file store_open.cpp Opening the progress store: a damaged file is moved aside (never
/// deleted, so progress can still be rescued by hand) and a fresh store started; a store that
/// cannot be written is read without touching it; when no file works at all the game keeps its
/// progress in memory for this run.
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "eng/log.h"
#include "eng/store.h"
#include "sqlite_store.h"
#include "wal_image.h"

namespace eng {

namespace {

namespace fs = std::filesystem;

bool exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

/// Renames path (and its write-ahead log and index beside it) to "<path>.bad-<n>" with the first
/// free n; the new name, or "" when the file could not be moved.
std::string setAside(const std::string& path) {
  for (int n = 1; n < 10'000; ++n) {
    const std::string bad = path + ".bad-" + std::to_string(n);
    if (exists(bad)) continue;
    std::error_code ec;
    fs::rename(path, bad, ec);
    if (ec) return {};
    // A log left beside the damaged file must not be replayed into the fresh one.
    for (const char* suffix : {"-wal", "-shm"}) {
      if (exists(path + suffix)) fs::rename(path + suffix, bad + suffix, ec);
    }
    return bad;
  }
  return {};
}

/// Whether SQLite may write beside path: the folder (the log and its index are created and
/// removed there) and every file of the store that exists. access() also refuses root a
/// read-only file system and an immutable file.
bool mayWrite(const std::string& path) {
  const fs::path parent = fs::path(path).parent_path();
  const std::string folder = parent.empty() ? "." : parent.string();
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return false;
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const std::string file = path + suffix;
    if (exists(file) && ::access(file.c_str(), W_OK) != 0) return false;
  }
  return true;
}

/// The store read from its file and log into memory, or nullptr when there is nothing to read.
std::unique_ptr<KeyValueStore> readOnly(const std::string& path) {
  std::optional<std::string> image = sqlite::readCommittedImage(path);
  if (!image) return nullptr;
  SqliteStore::OpenError error = SqliteStore::OpenError::None;
  auto store = SqliteStore::openImage(*image, error);
  if (!store) return nullptr;
  log("store", "the store file " + path + " cannot be written; progress will not be kept");
  return store;
}

std::unique_ptr<KeyValueStore> inMemory(const std::string& path) {
  log("store", "cannot use the store file " + path + "; progress is kept for this run only");
  return std::make_unique<MemoryStore>(false);
}

}  // namespace

std::unique_ptr<KeyValueStore> openSqliteStore(const std::string& path, StoreAccess access) {
  if (path.empty()) return inMemory(path);
  if (access == StoreAccess::ReadOnly || (exists(path) && !mayWrite(path))) {
    if (auto store = readOnly(path)) return store;
    return inMemory(path);
  }
  std::error_code ec;
  const fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);

  SqliteStore::OpenError error = SqliteStore::OpenError::None;
  if (auto store = SqliteStore::open(path, error)) return store;
  if (error != SqliteStore::OpenError::DamagedFile) {
    // Refused for a reason the probe could not see (the medium full, a lock): still show the
    // player what the file holds.
    if (auto store = readOnly(path)) return store;
    return inMemory(path);
  }

  const std::string bad = setAside(path);
  if (bad.empty()) return inMemory(path);
  log("store", path + " is not a readable store; moved to " + bad + " and started afresh");
  if (auto store = SqliteStore::open(path, error)) return store;
  return inMemory(path);
}

std::string defaultStorePath(const std::string& userDataDir) {
  constexpr const char* kFile = "tarvelmont.db";
  if (userDataDir.empty()) return kFile;
  const char last = userDataDir.back();
  return userDataDir + (last == '/' || last == '\\' ? "" : "/") + kFile;
}

}  // namespace eng
