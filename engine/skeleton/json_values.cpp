/*
 * Looks up members of parsed JSON and checks the type before each conversion, so a mismatch ends
 * in a default, nullptr or false instead of an exception. Numbers are also tested for being finite
 * and then clamped to kMaxValue.
 */
#include "json_values.h"

#include <algorithm>
#include <cmath>

namespace eng::skel {

namespace {

// Callers test for finite input first, since a NaN would pass through the clamp unchanged.
float clampValue(double v) {
  return static_cast<float>(std::clamp<double>(v, -kMaxValue, kMaxValue));
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

float readFloat(const Json& obj, const char* key, float def) {
  if (!obj.is_object()) return def;
  const auto it = obj.find(key);
  if (it == obj.end() || !it->is_number()) return def;
  const double v = it->get<double>();
  return std::isfinite(v) ? clampValue(v) : def;
}

const std::string* readString(const Json& obj, const char* key) {
  if (!obj.is_object()) return nullptr;
  const auto it = obj.find(key);
  if (it == obj.end() || !it->is_string()) return nullptr;
  // Points at the string inside obj, so it is good only while obj lives unchanged; readArray and
  // readObject hand out the same kind of pointer.
  return it->get_ptr<const std::string*>();
}

Color4B parseColor(const std::string& hex, Color4B def) {
  if (hex.size() != 6 && hex.size() != 8) return def;
  // Alpha starts at 255 for the six-digit form: "ff8000" gives 255, 128, 0, 255.
  std::uint8_t bytes[4] = {255, 255, 255, 255};
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int hi = hexDigit(hex[i]), lo = hexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) return def;
    bytes[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

Color4B readColor(const Json& obj, const char* key) {
  const std::string* s = readString(obj, key);
  return s ? parseColor(*s, Color4B{}) : Color4B{};
}

const Json* readArray(const Json& obj, const char* key) {
  if (!obj.is_object()) return nullptr;
  const auto it = obj.find(key);
  return it != obj.end() && it->is_array() ? &*it : nullptr;
}

const Json* readObject(const Json& obj, const char* key) {
  if (!obj.is_object()) return nullptr;
  const auto it = obj.find(key);
  return it != obj.end() && it->is_object() ? &*it : nullptr;
}

// On false, out holds the elements before the bad one, so callers must not use it. An empty array
// succeeds with an empty out.
bool readFloats(const Json& array, float scale, std::vector<float>& out) {
  out.clear();
  out.reserve(array.size());
  for (const Json& v : array) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    if (!std::isfinite(d)) return false;
    // The limit applies to the number as read, before scaling.
    out.push_back(clampValue(d) * scale);
  }
  return true;
}

}  // namespace eng::skel
