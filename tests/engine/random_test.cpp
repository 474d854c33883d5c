#include "eng/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

std::vector<int> firstValues(std::uint32_t seed, int n) {
  eng::Random random(seed);
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(random.next());
  return out;
}

// Written down from a Linux build's rand(), so the check holds where another C library runs.
TEST(Random, GivesTheLinuxSequenceOfSeedOne) {
  const std::vector<int> want = {1804289383, 846930886, 1681692777, 1714636915, 1957747793};
  EXPECT_EQ(firstValues(1, 5), want);
  eng::Random unseeded;
  EXPECT_EQ(unseeded.next(), want[0]);
}

TEST(Random, ReseedingStartsTheSequenceAgain) {
  eng::Random random(12345);
  const int first = random.next();
  for (int i = 0; i < 100; ++i) random.next();
  random.seed(12345);
  EXPECT_EQ(random.next(), first);
}

#ifdef __GLIBC__
// Value for value the C library's rand() after the same srand(), over seeds that reach every
// branch of the seeding: 0 (taken as 1), small ones, and seeds at and above 2^31 (negative as
// 32-bit signed numbers).
TEST(Random, MatchesTheGnuCLibrarysRand) {
  const std::uint32_t seeds[] = {0u,          1u,          5u,          12345u,      20261222u,
                                 2147483646u, 2147483647u, 2147483648u, 3000000000u, 4294967295u};
  constexpr int kCount = 2000;
  for (const std::uint32_t seed : seeds) {
    ::srand(seed);
    std::vector<int> want;
    for (int i = 0; i < kCount; ++i) want.push_back(::rand());
    EXPECT_EQ(firstValues(seed, kCount), want) << "seed " << seed;
  }
}
#endif

}  // namespace
