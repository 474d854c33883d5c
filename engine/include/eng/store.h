/// @file store.h The persistent key-value store: booleans, 32-bit integers, floats and doubles,
/// a default at every read, and flush. A write is visible to the next read at once; flush makes
/// everything written so far durable. A value stored under another type is converted (numbers
/// saturate to the asked type's range; NaN read as an integer gives the default).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace eng {

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  virtual bool getBoolForKey(const std::string& key, bool def) = 0;
  virtual std::int32_t getIntegerForKey(const std::string& key, std::int32_t def) = 0;
  virtual float getFloatForKey(const std::string& key, float def) = 0;
  virtual double getDoubleForKey(const std::string& key, double def) = 0;
  virtual void setBoolForKey(const std::string& key, bool v) = 0;
  virtual void setIntegerForKey(const std::string& key, std::int32_t v) = 0;
  virtual void setFloatForKey(const std::string& key, float v) = 0;
  virtual void setDoubleForKey(const std::string& key, double v) = 0;
  virtual void flush() = 0;
  /// False while what is written cannot reach the medium: a store that could only be read, or
  /// whose last flush failed (a later flush tries again).
  virtual bool keepsProgress() const { return true; }
};

/// A store kept in memory only (tests, and the fallback when no file can be opened, which says
/// so through keepsProgress).
class MemoryStore : public KeyValueStore {
 public:
  using Value = std::variant<bool, std::int32_t, float, double>;
  explicit MemoryStore(bool keepsProgress = true) : keepsProgress_(keepsProgress) {}
  bool getBoolForKey(const std::string& key, bool def) override;
  std::int32_t getIntegerForKey(const std::string& key, std::int32_t def) override;
  float getFloatForKey(const std::string& key, float def) override;
  double getDoubleForKey(const std::string& key, double def) override;
  void setBoolForKey(const std::string& key, bool v) override { values_[key] = v; }
  void setIntegerForKey(const std::string& key, std::int32_t v) override { values_[key] = v; }
  void setFloatForKey(const std::string& key, float v) override { values_[key] = v; }
  void setDoubleForKey(const std::string& key, double v) override { values_[key] = v; }
  void flush() override { ++flushes_; }
  bool keepsProgress() const override { return keepsProgress_; }
  /// Stands for a medium that refuses (or takes again) every write.
  void setKeepsProgress(bool on) { keepsProgress_ = on; }
  int flushCount() const { return flushes_; }
  const std::map<std::string, Value>& values() const { return values_; }
  bool has(const std::string& key) const { return values_.count(key) != 0; }

 private:
  std::map<std::string, Value> values_;
  int flushes_ = 0;
  bool keepsProgress_;
};

/// Opens (or creates) the SQLite store at path (write-ahead log, synchronous FULL). A file
/// that cannot be read as a store is renamed aside ("<path>.bad-<n>") and a fresh store is
/// started; the event is logged once. A store that cannot be written (its file, log or folder
/// read-only, or the file cannot be opened for writing) is read, write-ahead log included,
/// without creating or changing any file, and kept in memory (keepsProgress false). If no file
/// can be used at all, an empty memory store is returned. Never fails.
/// Probe: find out from the file, its log and its folder whether the store may be written.
/// ReadOnly: take it as unwritable whatever the probe would say (a medium that refuses every
/// write, as tests stand it up).
enum class StoreAccess { Probe, ReadOnly };
std::unique_ptr<KeyValueStore> openSqliteStore(const std::string& path,
                                               StoreAccess access = StoreAccess::Probe);

/// Where the store lives by default: the per-user data folder (SDL's preference path on the
/// desktop) + "tarvelmont.db". Overridden by --store PATH or the TARVELMONT_STORE variable.
std::string defaultStorePath(const std::string& userDataDir);

}  // namespace eng
