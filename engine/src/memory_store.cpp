/// @file memory_store.cpp The in-memory store and the conversions between its value types.
#include <cmath>
#include <limits>
#include <type_traits>
#include <variant>

#include "eng/store.h"

namespace eng {

namespace {

using Value = MemoryStore::Value;

bool toBool(const Value& v, bool def) {
  return std::visit(
      [def](auto x) -> bool {
        // NaN compares unequal to 0 and would read as true, so it gives the default instead.
        if constexpr (std::is_floating_point_v<decltype(x)>) {
          if (std::isnan(x)) return def;
        }
        return x != 0;
      },
      v);
}

std::int32_t toInt(const Value& v, std::int32_t def) {
  return std::visit(
      [def](auto x) -> std::int32_t {
        if constexpr (std::is_floating_point_v<decltype(x)>) {
          using Lim = std::numeric_limits<std::int32_t>;
          if (std::isnan(x)) return def;
          // Casting a floating value outside the int range is undefined, so it saturates first.
          // The test is >= because, as a float, the int maximum rounds up to 2147483648, which
          // itself does not fit.
          if (x >= static_cast<decltype(x)>(Lim::max())) return Lim::max();
          if (x <= static_cast<decltype(x)>(Lim::min())) return Lim::min();
        }
        // The fraction is dropped towards zero: 2.7 gives 2 and -2.7 gives -2.
        return static_cast<std::int32_t>(x);
      },
      v);
}

double toDouble(const Value& v) {
  return std::visit([](auto x) { return static_cast<double>(x); }, v);
}

float toFloat(const Value& v) {
  const double d = toDouble(v);
  constexpr double kMax = std::numeric_limits<float>::max();
  // Saturate finite values; infinities and NaN keep what they are.
  if (std::isfinite(d) && d > kMax) return static_cast<float>(kMax);
  // A finite double beyond float's range has no defined conversion, so -1e300 becomes the lowest
  // finite float.
  if (std::isfinite(d) && d < -kMax) return static_cast<float>(-kMax);
  return static_cast<float>(d);
}

}  // namespace

bool MemoryStore::getBoolForKey(const std::string& key, bool def) {
  // find leaves the map alone, so asking for a missing key does not create it.
  const auto it = values_.find(key);
  return it == values_.end() ? def : toBool(it->second, def);
}

std::int32_t MemoryStore::getIntegerForKey(const std::string& key, std::int32_t def) {
  const auto it = values_.find(key);
  return it == values_.end() ? def : toInt(it->second, def);
}

float MemoryStore::getFloatForKey(const std::string& key, float def) {
  const auto it = values_.find(key);
  // The default serves only a missing key; a stored NaN comes back as NaN, unlike in the bool and
  // integer getters.
  return it == values_.end() ? def : toFloat(it->second);
}

double MemoryStore::getDoubleForKey(const std::string& key, double def) {
  const auto it = values_.find(key);
  return it == values_.end() ? def : toDouble(it->second);
}

}  // namespace eng
