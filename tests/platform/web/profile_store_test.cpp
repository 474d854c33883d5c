// The browser's progress store over a stand-in for the page's storage.
#include "web/profile_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

using eng::web::ProfileMedium;
using eng::web::ProfileStore;

// Runs the profile store over an in-memory map that outlives it, so opening a second store on the
// same Storage stands for a page reload. The tests fill or damage the map, or switch on refusals,
// and then check the values read back, the number of writes and the notices sent. Set values stay
// in the store until a flush, so a test flushes before it opens the next store.
struct Storage {
  std::map<std::string, std::string> items;
  bool refuseReads = false;
  bool refuseWrites = false;
  int writes = 0;
};

// Keeps a reference to the Storage, so the Storage must outlive the store. Because the test holds
// the same object, it can switch refusals on and off while a store is open.
class FakeMedium : public ProfileMedium {
 public:
  explicit FakeMedium(Storage& s) : s_(s) {}
  Read read(const std::string& key) override {
    // Refused is answered before the lookup, so a blocked read stays distinct from a key that is
    // merely absent.
    if (s_.refuseReads) return {Status::Refused, ""};
    const auto it = s_.items.find(key);
    return it == s_.items.end() ? Read{Status::Absent, ""} : Read{Status::Found, it->second};
  }
  bool write(const std::string& key, const std::string& text) override {
    if (s_.refuseWrites) return false;
    // Counts accepted writes only, under whatever key, so a refused attempt leaves the count as it
    // was.
    ++s_.writes;
    s_.items[key] = text;
    return true;
  }

 private:
  Storage& s_;
};

struct Opened {
  std::unique_ptr<ProfileStore> store;
  std::vector<std::string> notices;
};

Opened open(Storage& s) {
  Opened o;
  o.store = std::make_unique<ProfileStore>(
      std::make_unique<FakeMedium>(s), [&n = o.notices](const std::string& l) { n.push_back(l); });
  return o;
}

template <class T>
bool sameBits(T a, T b) {
  // Comparing with == would let -0.0 pass for 0.0, so a lost sign would go unseen; comparing the
  // bytes catches it.
  return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(ProfileStoreTest, EveryTypeSurvivesAReloadBitForBit) {
  Storage s;
  // Rounding cases: 0.1f has no exact binary form, -0.0f differs from zero only in its sign bit,
  // and the others sit at or near the ends of the range.
  const float floats[] = {0.1f, -0.0f, std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::max(), 1234.5678f};
  // nextafter(1.0, 2.0) is 1 + 2^-52, about 1.0000000000000002, so a text form with too few digits
  // would read back as plain 1.
  const double doubles[] = {1766000000.123456789, -0.0, std::numeric_limits<double>::min(),
                            std::nextafter(1.0, 2.0)};
  {
    Opened o = open(s);
    o.store->setBoolForKey("a", false);
    // The smallest 32-bit int, written as a subtraction because 2147483648 alone does not fit an
    // int.
    o.store->setIntegerForKey("z", -2147483647 - 1);
    o.store->setIntegerForKey("x", 46);
    o.store->setFloatForKey("d", floats[0]);
    for (std::size_t i = 0; i < std::size(floats); ++i)
      o.store->setFloatForKey("f" + std::to_string(i), floats[i]);
    for (std::size_t i = 0; i < std::size(doubles); ++i)
      o.store->setDoubleForKey("q" + std::to_string(i), doubles[i]);
    o.store->setDoubleForKey("l", doubles[0]);
    o.store->flush();
    EXPECT_TRUE(o.notices.empty());
  }
  Opened again = open(s);
  // The default is the opposite of the stored value, so a lost key fails here instead of passing
  // by luck.
  EXPECT_FALSE(again.store->getBoolForKey("a", true));
  EXPECT_EQ(again.store->getIntegerForKey("z", 200), -2147483647 - 1);
  EXPECT_EQ(again.store->getIntegerForKey("x", 1), 46);
  EXPECT_TRUE(sameBits(again.store->getFloatForKey("d", 0), floats[0]));
  EXPECT_TRUE(sameBits(again.store->getDoubleForKey("l", 0), doubles[0]));
  // The default 7 is in neither array, so a missing key cannot match.
  for (std::size_t i = 0; i < std::size(floats); ++i)
    EXPECT_TRUE(sameBits(again.store->getFloatForKey("f" + std::to_string(i), 7), floats[i]));
  for (std::size_t i = 0; i < std::size(doubles); ++i)
    EXPECT_TRUE(sameBits(again.store->getDoubleForKey("q" + std::to_string(i), 7), doubles[i]));
  // Defaults for keys never written.
  EXPECT_EQ(again.store->getIntegerForKey("g", 1), 1);
  EXPECT_TRUE(again.store->getBoolForKey("n", true));
}

TEST(ProfileStoreTest, OneWritePerFlushAndOnlyWhenChanged) {
  Storage s;
  Opened o = open(s);
  // Nothing has been set yet, so even the first flush must not create a profile.
  o.store->flush();
  EXPECT_EQ(s.writes, 0);
  o.store->setIntegerForKey("z", 300);
  o.store->setIntegerForKey("x", 2);
  EXPECT_EQ(s.writes, 0);  // writes stay in memory until the flush
  o.store->flush();
  // Both keys go out together: one flush, one write, however many values changed.
  EXPECT_EQ(s.writes, 1);
  o.store->flush();
  EXPECT_EQ(s.writes, 1);
}

TEST(ProfileStoreTest, ADamagedProfileIsSetAsideAndAFreshOneStarted) {
  Storage good;
  {
    Opened o = open(good);
    o.store->setIntegerForKey("z", 900);
    o.store->setDoubleForKey("l", 5.5);
    o.store->flush();
  }
  const std::string text = good.items[ProfileStore::kKey];
  // Each text breaks a single rule where it can. In the repeated-key case the end line's count of
  // 2 agrees with the two entries, so only the repetition can make it damaged.
  const std::string damaged[] = {
      text.substr(0, text.size() / 2),                // cut short in the middle
      text.substr(0, text.size() - 1),                // its last line cut
      text + "i y 3\n",                               // more after the end
      "{\"coins\": 5000}",                            // another program's data under the key
      "tarvelmont-profile 1\ni z 12x\nend 1\n",       // a bad number
      "tarvelmont-profile 1\ni z 1\ni z 2\nend 2\n",  // a key twice
      "tarvelmont-profile 2\nend 0\n",                // a format this code does not know
      "",
  };
  for (const std::string& bad : damaged) {
    SCOPED_TRACE(bad);
    Storage s;
    s.items[ProfileStore::kKey] = bad;
    // The name ending in 1 is already taken, so the store must move on to 2 rather than replace
    // the older copy.
    s.items[std::string(ProfileStore::kKey) + ".bad-1"] = "an older one";
    Opened o = open(s);
    // Nothing is salvaged from a damaged profile: even where the text still holds a value for "z",
    // the caller's default comes back.
    EXPECT_EQ(o.store->getIntegerForKey("z", 200), 200);
    ASSERT_EQ(o.notices.size(), 1u);
    EXPECT_EQ(s.items[std::string(ProfileStore::kKey) + ".bad-2"], bad);
    EXPECT_EQ(s.items[std::string(ProfileStore::kKey) + ".bad-1"], "an older one");
    o.store->setIntegerForKey("z", 250);
    o.store->flush();
    // Reopening proves that the fresh profile took the damaged one's place under the main key and
    // reads back cleanly.
    EXPECT_EQ(open(s).store->getIntegerForKey("z", 200), 250);
  }
}

TEST(ProfileStoreTest, RefusedStoragePlaysOnInMemory) {
  Storage s;
  s.refuseReads = true;
  s.refuseWrites = true;
  Opened o = open(s);
  EXPECT_FALSE(o.store->keepsProgress());
  EXPECT_EQ(o.notices.size(), 1u);
  o.store->setIntegerForKey("z", 777);
  o.store->flush();
  EXPECT_EQ(o.store->getIntegerForKey("z", 200), 777);
  // Still the single notice from opening: the refused flush must not add another.
  EXPECT_EQ(o.notices.size(), 1u);
}

TEST(ProfileStoreTest, ARefusedWriteKeepsTheEarlierProfileAndIsTriedAgain) {
  Storage s;
  {
    Opened o = open(s);
    o.store->setIntegerForKey("z", 400);
    o.store->flush();
  }
  Opened o = open(s);
  s.refuseWrites = true;  // the quota ran full
  o.store->setIntegerForKey("z", 500);
  o.store->flush();
  // The second refused flush shows that repeated failures are reported once.
  o.store->flush();
  EXPECT_EQ(o.notices.size(), 1u);
  EXPECT_FALSE(o.store->keepsProgress());  // the game reports the coins as not saved
  EXPECT_EQ(o.store->getIntegerForKey("z", 200), 500);
  // A second store on the same map sees what a reload would: the 400 from the last accepted write,
  // while the open store already answers 500.
  EXPECT_EQ(open(s).store->getIntegerForKey("z", 200), 400);
  s.refuseWrites = false;
  // No value is set in between, so this write happens only if the failed flushes left the change
  // marked as pending.
  o.store->flush();
  EXPECT_TRUE(o.store->keepsProgress());
  EXPECT_EQ(open(s).store->getIntegerForKey("z", 200), 500);
}

TEST(ProfileStoreTest, ADamagedProfileThatCannotBeSetAsideIsNeverOverwritten) {
  Storage s;
  s.items[ProfileStore::kKey] = "damaged";
  s.refuseWrites = true;
  Opened o = open(s);
  EXPECT_FALSE(o.store->keepsProgress());
  // Writes work again, yet this store must still leave the key alone: no copy of the damaged text
  // was made at opening, so overwriting it would lose the only one.
  s.refuseWrites = false;
  o.store->setIntegerForKey("z", 1);
  o.store->flush();
  EXPECT_EQ(s.items[ProfileStore::kKey], "damaged");
}

}  // namespace
