/// @file profile_store.h The progress store of the browser: the engine's four value types kept in
/// memory and written, at every flush, as one text under one key of the page's storage (one
/// write, so a tab closed in the middle leaves the old profile or the new one, never half of
/// either). Floats and doubles are stored as their bit patterns and read back exactly. A stored
/// text that is not a profile this code wrote is set aside under another key and a fresh profile
/// is started; storage the browser refuses leaves a game that plays on in memory.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "eng/store.h"

namespace eng::web {

/// Where profiles are kept (the page's local storage; a map in tests).
class ProfileMedium {
 public:
  enum class Status { Found, Absent, Refused };
  struct Read {
    Status status = Status::Absent;
    std::string text;
  };
  virtual ~ProfileMedium() = default;
  virtual Read read(const std::string& key) = 0;
  /// One atomic write; false when the browser refused it (private mode, quota).
  virtual bool write(const std::string& key, const std::string& text) = 0;
};

/// The text of a profile, and back; nullopt when the text is not one this code wrote (other
/// header, a bad line, cut short, a key twice).
std::string encodeProfile(const std::map<std::string, MemoryStore::Value>& values);
std::optional<std::map<std::string, MemoryStore::Value>> decodeProfile(const std::string& text);

class ProfileStore final : public KeyValueStore {
 public:
  /// Shown to the player once per kind of trouble (one line).
  using Notice = std::function<void(const std::string&)>;
  static constexpr const char* kKey = "tarvelmont.profile";

  ProfileStore(std::unique_ptr<ProfileMedium> medium, Notice notice);

  bool getBoolForKey(const std::string& key, bool def) override;
  std::int32_t getIntegerForKey(const std::string& key, std::int32_t def) override;
  float getFloatForKey(const std::string& key, float def) override;
  double getDoubleForKey(const std::string& key, double def) override;
  void setBoolForKey(const std::string& key, bool v) override;
  void setIntegerForKey(const std::string& key, std::int32_t v) override;
  void setFloatForKey(const std::string& key, float v) override;
  void setDoubleForKey(const std::string& key, double v) override;
  /// Writes the whole profile when anything changed since the last write that succeeded.
  void flush() override;

  /// False while the progress is kept in memory only: storage refused or unsafe to write, or the
  /// last write refused (the next flush tries again).
  bool keepsProgress() const override { return persistent_ && !lastWriteRefused_; }

 private:
  void load();
  /// Keeps a damaged text under "<key>.bad-<n>"; false when that write was refused.
  bool setAside(const std::string& text);
  void notice(const std::string& line);

  std::unique_ptr<ProfileMedium> medium_;
  Notice notice_;
  MemoryStore cache_;
  bool dirty_ = false;
  bool persistent_ = true;
  bool lastWriteRefused_ = false;
  bool refusedNoticed_ = false;
};

}  // namespace eng::web
