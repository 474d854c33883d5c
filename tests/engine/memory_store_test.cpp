/*
 * Covers the in-memory key-value store: defaults for keys not yet written, values read back under
 * their own type, and conversion when a key is read as a different type. The conversion test is a
 * table in which each row writes one key and then reads it as a bool, an integer and a float.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "eng/store.h"

namespace {

TEST(MemoryStoreTest, ReadsGiveTheDefaultUntilWrittenThenTheValue) {
  eng::MemoryStore s;
  EXPECT_TRUE(s.getBoolForKey("a", true));
  EXPECT_EQ(s.getIntegerForKey("z", 200), 200);
  EXPECT_EQ(s.getFloatForKey("d", 0.5f), 0.5f);
  EXPECT_EQ(s.getDoubleForKey("l", 2.5), 2.5);
  s.setBoolForKey("a", false);
  s.setIntegerForKey("z", -7);
  s.setFloatForKey("d", 12.25f);
  s.setDoubleForKey("l", 1.7e9);
  EXPECT_FALSE(s.getBoolForKey("a", true));
  EXPECT_EQ(s.getIntegerForKey("z", 200), -7);
  EXPECT_EQ(s.getFloatForKey("d", 0), 12.25f);
  EXPECT_EQ(s.getDoubleForKey("l", 0), 1.7e9);
}

// Integer reads drop the fraction and clamp to the 32-bit range, so -2.75 gives -2 and -1e12 gives
// the smallest integer. That same -1e12 fits a float and stays as it is, while 1e300 is clamped
// there too.
TEST(MemoryStoreTest, AValueStoredUnderAnotherTypeIsConverted) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  using Set = std::function<void(eng::MemoryStore&)>;
  struct Case {
    const char* name;
    Set set;
    bool asBool;         // read with default false
    std::int32_t asInt;  // read with default -1
    float asFloat;
  };
  const std::vector<Case> cases = {
      {"true", [](auto& s) { s.setBoolForKey("k", true); }, true, 1, 1.0f},
      {"int", [](auto& s) { s.setIntegerForKey("k", 46); }, true, 46, 46.0f},
      {"zero int", [](auto& s) { s.setIntegerForKey("k", 0); }, false, 0, 0.0f},
      {"float truncates", [](auto& s) { s.setFloatForKey("k", -2.75f); }, true, -2, -2.75f},
      {"big double saturates", [](auto& s) { s.setDoubleForKey("k", 1e300); }, true,
       std::numeric_limits<std::int32_t>::max(), std::numeric_limits<float>::max()},
      {"small double saturates", [](auto& s) { s.setDoubleForKey("k", -1e12); }, true,
       std::numeric_limits<std::int32_t>::min(), -1e12f},
      {"infinity", [inf](auto& s) { s.setDoubleForKey("k", -inf); }, true,
       std::numeric_limits<std::int32_t>::min(), -std::numeric_limits<float>::infinity()},
      {"NaN gives the default as a number of any kind",
       [nan](auto& s) { s.setDoubleForKey("k", nan); }, false, -1,
       std::numeric_limits<float>::quiet_NaN()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh store for each row lets the rows share one key.
    eng::MemoryStore s;
    c.set(s);
    EXPECT_EQ(s.getBoolForKey("k", false), c.asBool);
    EXPECT_EQ(s.getIntegerForKey("k", -1), c.asInt);
    const float f = s.getFloatForKey("k", 0);
    // NaN compares unequal even to itself, so it needs its own check.
    if (std::isnan(c.asFloat)) {
      EXPECT_TRUE(std::isnan(f));
    } else {
      EXPECT_EQ(f, c.asFloat);
    }
  }
  eng::MemoryStore s;
  s.setFloatForKey("f", 0.1f);
  // Widening keeps the float's rounding: the result equals 0.1f as a double, which differs from
  // the double 0.1.
  EXPECT_EQ(s.getDoubleForKey("f", 0), static_cast<double>(0.1f));
}

}  // namespace
