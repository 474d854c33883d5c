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
};

/// A store kept in memory only (tests, and the fallback when no file can be opened).
class MemoryStore : public KeyValueStore {
 public:
  using Value = std::variant<bool, std::int32_t, float, double>;
  bool getBoolForKey(const std::string& key, bool def) override;
  std::int32_t getIntegerForKey(const std::string& key, std::int32_t def) override;
  float getFloatForKey(const std::string& key, float def) override;
  double getDoubleForKey(const std::string& key, double def) override;
  void setBoolForKey(const std::string& key, bool v) override { values_[key] = v; }
  void setIntegerForKey(const std::string& key, std::int32_t v) override { values_[key] = v; }
  void setFloatForKey(const std::string& key, float v) override { values_[key] = v; }
  void setDoubleForKey(const std::string& key, double v) override { values_[key] = v; }
  void flush() override { ++flushes_; }
  int flushCount() const { return flushes_; }
  const std::map<std::string, Value>& values() const { return values_; }
  bool has(const std::string& key) const { return values_.count(key) != 0; }

 private:
  std::map<std::string, Value> values_;
  int flushes_ = 0;
};

/// Opens (or creates) the SQLite store at path (write-ahead log, synchronous FULL). A file
/// that cannot be read as a store is renamed aside ("<path>.bad-<n>") and a fresh store is
/// started; the event is logged once. If no file can be used at all, a memory store is
/// returned. Never fails.
std::unique_ptr<KeyValueStore> openSqliteStore(const std::string& path);

/// Where the store lives by default: the per-user data folder (SDL's preference path on the
/// desktop) + "tarvelmont.db". Overridden by --store PATH or the TARVELMONT_STORE variable.
std::string defaultStorePath(const std::string& userDataDir);

}  // namespace eng
