/// @file store_open_memory.cpp Builds without SQLite (the browser's): a store file asked for is
/// kept in memory; the back end brings its own persistent store.
#include "eng/log.h"
#include "eng/store.h"

namespace eng {

std::unique_ptr<KeyValueStore> openSqliteStore(const std::string& path, StoreAccess) {
  log("store", "no store files in this build: " + path + " is kept in memory for this run");
  return std::make_unique<MemoryStore>();
}

}  // namespace eng
