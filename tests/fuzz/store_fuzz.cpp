// Any bytes as the progress store's file on disk: opening never fails or crashes (a damaged
// file is set aside and a fresh store started), and the store it gives keeps what is written
// and flushed across a reopen.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "eng/log.h"
#include "eng/store.h"

namespace {

namespace fs = std::filesystem;

void require(bool ok) {
  if (!ok) std::abort();
}

/// A folder of this process; in memory where the system has one, since the store syncs every
/// flush to the device and a disk would make each input cost milliseconds.
fs::path scratch() {
  static const fs::path dir =
      (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
      ("tv-store-fuzz-" + std::to_string(::getpid()));
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::setLogToStderr(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::error_code ec;
  fs::remove_all(scratch(), ec);
  fs::create_directories(scratch(), ec);
  const std::string path = (scratch() / "tarvelmont.db").string();
  {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  {
    auto store = eng::openSqliteStore(path);
    require(store != nullptr);
    // Whatever the file held, reads of every type give a value and never crash.
    (void)store->getIntegerForKey("z", 200);
    (void)store->getBoolForKey("a", true);
    (void)store->getFloatForKey("d", 0);
    (void)store->getDoubleForKey("l", 0);
    store->setIntegerForKey("z", 12345);
    store->setDoubleForKey("l", 0.5);
    store->flush();
    require(store->getIntegerForKey("z", 200) == 12345);
  }
  auto again = eng::openSqliteStore(path);
  require(again != nullptr);
  // A store that fell back to memory (the file could not be used at all) keeps nothing.
  if (dynamic_cast<eng::MemoryStore*>(again.get()) == nullptr) {
    require(again->getIntegerForKey("z", 200) == 12345);
    require(again->getDoubleForKey("l", 0) == 0.5);
  }
  return 0;
}
