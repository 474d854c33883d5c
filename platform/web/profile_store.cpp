/// @file profile_store.cpp
#include "web/profile_store.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "eng/log.h"

namespace eng::web {
namespace {

// Compared as a whole line when decoding, so a text with a different number after the name is
// refused.
constexpr const char* kHeader = "tarvelmont-profile 1";
constexpr int kMaxSetAside = 100;

/// The same bits as another type (the browser's C++ library has no std::bit_cast yet).
template <class To, class From>
To sameBits(From from) {
  // memcpy below copies sizeof(To) bytes, so a size mismatch has to stop the build.
  static_assert(sizeof(To) == sizeof(From));
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}

// Keys are 1 to 64 printable ASCII characters without spaces, since a space separates the fields
// of a line and a newline ends it. Bytes from 0x80 up fail in either case: as signed char they are
// below ' ', as unsigned char above '~'.
bool validKey(const std::string& k) {
  if (k.empty() || k.size() > 64) return false;
  for (char c : k) {
    if (c <= ' ' || c > '~') return false;
  }
  return true;
}

/// A whole unsigned hexadecimal number of exactly `digits` digits.
bool parseHex(const std::string& s, std::size_t digits, std::uint64_t& out) {
  if (s.size() != digits) return false;
  out = 0;
  for (char c : s) {
    // Lower case only, matching the PRIx32 and PRIx64 output of valueLine().
    int v = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (v < 0) return false;
    out = out * 16 + static_cast<std::uint64_t>(v);
  }
  return true;
}

bool parseInt(const std::string& s, std::int32_t& out) {
  // The longest valid value, "-2147483648", has 11 characters; the limit also keeps strtoll far
  // from overflowing.
  if (s.empty() || s.size() > 11) return false;
  char* end = nullptr;
  const long long v = std::strtoll(s.c_str(), &end, 10);
  // The end pointer must reach the end of the text, so "12x" is refused rather than read as 12.
  if (end != s.c_str() + s.size() || v < INT32_MIN || v > INT32_MAX) return false;
  out = static_cast<std::int32_t>(v);
  return true;
}

// The type letter picks the parser and the variant's alternative: "f" with "3f800000" gives the
// float 1.0, while "b" with "2" gives nullopt. An empty text matches no type, which is how a line
// without a value is refused.
std::optional<MemoryStore::Value> parseValue(const std::string& type, const std::string& text) {
  std::uint64_t bits = 0;
  std::int32_t i = 0;
  if (type == "b" && (text == "0" || text == "1")) return MemoryStore::Value{text == "1"};
  if (type == "i" && parseInt(text, i)) return MemoryStore::Value{i};
  if (type == "f" && parseHex(text, 8, bits)) {
    return MemoryStore::Value{sameBits<float>(static_cast<std::uint32_t>(bits))};
  }
  if (type == "d" && parseHex(text, 16, bits)) return MemoryStore::Value{sameBits<double>(bits)};
  return std::nullopt;
}

/// "<type> <key> <value>\n"
std::string valueLine(const std::string& key, const MemoryStore::Value& v) {
  // The longest value is a double's 16 hex digits plus the terminator.
  char value[32];
  char type = 'd';
  if (const bool* b = std::get_if<bool>(&v)) {
    type = 'b';
    std::snprintf(value, sizeof value, "%d", *b ? 1 : 0);
  } else if (const std::int32_t* i = std::get_if<std::int32_t>(&v)) {
    type = 'i';
    std::snprintf(value, sizeof value, "%" PRId32, *i);
  } else if (const float* f = std::get_if<float>(&v)) {
    type = 'f';
    // Zero padding keeps the digit count fixed, as parseHex() demands: 0.5f becomes "3f000000" and
    // 0.0f "00000000".
    std::snprintf(value, sizeof value, "%08" PRIx32, sameBits<std::uint32_t>(*f));
  } else {
    std::snprintf(value, sizeof value, "%016" PRIx64, sameBits<std::uint64_t>(std::get<double>(v)));
  }
  return std::string(1, type) + " " + key + " " + value + "\n";
}

}  // namespace

// One integer "level" of 3 gives the header line, then "i level 3", then "end 1". The map's order
// makes equal contents give equal text.
std::string encodeProfile(const std::map<std::string, MemoryStore::Value>& values) {
  std::string out = std::string(kHeader) + "\n";
  std::size_t count = 0;
  for (const auto& [key, v] : values) {
    if (!validKey(key)) continue;  // a key the text could not carry is never stored
    out += valueLine(key, v);
    // Counts only the lines written, because decodeProfile() compares the closing number with the
    // entries it read.
    ++count;
  }
  return out + "end " + std::to_string(count) + "\n";
}

std::optional<std::map<std::string, MemoryStore::Value>> decodeProfile(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != kHeader) return std::nullopt;
  std::map<std::string, MemoryStore::Value> values;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string type, key, value, extra;
    fields >> type >> key;
    if (type == "end") {
      // The count closes the text: anything cut short or added after it is not a profile.
      std::string rest;
      std::getline(in, rest, '\0');
      // The count is compared as text, so "end 03" does not match three entries. A further field
      // on this line or any line after it also fails.
      const bool whole = key == std::to_string(values.size()) && !(fields >> extra) && rest.empty();
      if (!whole || !text.ends_with("\n")) return std::nullopt;
      return values;
    }
    fields >> value;
    // A fourth field, a bad key or a repeated key rejects the whole text; no partial result is
    // returned.
    if (fields >> extra || !validKey(key) || values.count(key) != 0) return std::nullopt;
    auto v = parseValue(type, value);
    if (!v) return std::nullopt;
    values.emplace(key, *v);
  }
  // The lines ran out before an "end" line, so the text was cut short.
  return std::nullopt;
}

// Loading happens here, so the notice callback may run before the constructor returns and must be
// ready by then.
ProfileStore::ProfileStore(std::unique_ptr<ProfileMedium> medium, Notice notice)
    : medium_(std::move(medium)), notice_(std::move(notice)) {
  load();
}

void ProfileStore::notice(const std::string& line) {
  log("store", line);
  if (notice_) notice_(line);
}

void ProfileStore::load() {
  const ProfileMedium::Read r = medium_->read(kKey);
  if (r.status == ProfileMedium::Status::Refused) {
    persistent_ = false;
    notice("This browser keeps no saved progress here: playing on without saving.");
    return;
  }
  // No profile yet: the cache stays empty and persistent_ stays true, so the first flush after a
  // set creates one.
  if (r.status == ProfileMedium::Status::Absent) return;
  if (auto values = decodeProfile(r.text)) {
    // Fills cache_ directly instead of through this class's setters, which leaves dirty_ false: a
    // profile just loaded is not written back until something is set.
    for (const auto& [key, v] : *values) {
      std::visit(
          [&, k = key](auto x) {
            using T = decltype(x);
            if constexpr (std::is_same_v<T, bool>) cache_.setBoolForKey(k, x);
            if constexpr (std::is_same_v<T, std::int32_t>) cache_.setIntegerForKey(k, x);
            if constexpr (std::is_same_v<T, float>) cache_.setFloatForKey(k, x);
            if constexpr (std::is_same_v<T, double>) cache_.setDoubleForKey(k, x);
          },
          v);
    }
    return;
  }
  // The damaged text must be stored elsewhere before persistent_ may stay true, since the next
  // successful flush replaces what is under kKey.
  if (!setAside(r.text)) {
    // Writing a fresh profile would destroy the only copy of the old one.
    persistent_ = false;
    notice("The saved progress cannot be read or kept aside: playing on without saving.");
    return;
  }
  notice("The saved progress could not be read; it was kept aside and a new game started.");
}

// Tries the numbers 1 to kMaxSetAside and writes to the first absent key: with ".bad-1" and
// ".bad-2" taken, the text goes to ".bad-3". Earlier copies are never overwritten; when all the
// numbers are taken the result is false.
bool ProfileStore::setAside(const std::string& text) {
  for (int n = 1; n <= kMaxSetAside; ++n) {
    const std::string key = std::string(kKey) + ".bad-" + std::to_string(n);
    const ProfileMedium::Read there = medium_->read(key);
    // A refused read cannot tell whether a copy is already there, so nothing is written.
    if (there.status == ProfileMedium::Status::Refused) return false;
    if (there.status == ProfileMedium::Status::Found) continue;
    return medium_->write(key, text);
  }
  return false;
}

bool ProfileStore::getBoolForKey(const std::string& key, bool def) {
  return cache_.getBoolForKey(key, def);
}
std::int32_t ProfileStore::getIntegerForKey(const std::string& key, std::int32_t def) {
  return cache_.getIntegerForKey(key, def);
}
float ProfileStore::getFloatForKey(const std::string& key, float def) {
  return cache_.getFloatForKey(key, def);
}
double ProfileStore::getDoubleForKey(const std::string& key, double def) {
  return cache_.getDoubleForKey(key, def);
}
void ProfileStore::setBoolForKey(const std::string& key, bool v) {
  cache_.setBoolForKey(key, v);
  // Marks the profile for the next flush even when the value equals the old one; storage itself is
  // touched only in flush().
  dirty_ = true;
}
void ProfileStore::setIntegerForKey(const std::string& key, std::int32_t v) {
  cache_.setIntegerForKey(key, v);
  dirty_ = true;
}
void ProfileStore::setFloatForKey(const std::string& key, float v) {
  cache_.setFloatForKey(key, v);
  dirty_ = true;
}
void ProfileStore::setDoubleForKey(const std::string& key, double v) {
  cache_.setDoubleForKey(key, v);
  dirty_ = true;
}

void ProfileStore::flush() {
  // With persistent_ false nothing is ever written, which protects an old profile that could be
  // neither read nor set aside.
  if (!persistent_ || !dirty_) return;
  if (medium_->write(kKey, encodeProfile(cache_.values()))) {
    dirty_ = false;
    // keepsProgress() reports true again after a write that succeeds.
    lastWriteRefused_ = false;
    return;
  }
  lastWriteRefused_ = true;
  // Kept dirty: the next flush tries again (the quota may have been freed meanwhile).
  if (!refusedNoticed_) {
    // Never reset, so later refusals in this store stay silent even if a write succeeded in
    // between.
    refusedNoticed_ = true;
    notice("This browser refused to save the progress: playing on; it is kept for this visit.");
  }
}

}  // namespace eng::web
