/// @file random.cpp The additive feedback generator and its seeding.
#include "eng/random.h"

namespace eng {
namespace {

constexpr std::int64_t kModulus = 2147483647;  // 2^31 - 1
constexpr std::int64_t kMultiplier = 16807;
/// Results thrown away after seeding: the early ones still show the seed's pattern.
constexpr int kDiscarded = 310;

}  // namespace

void Random::seed(std::uint32_t value) {
  if (value == 0) value = 1;  // the congruential step would stay at 0 for ever
  // The first kDegree values: the seed (read as a signed 32-bit number), then the congruential
  // step on each, taken in signed arithmetic with a negative remainder moved into range.
  std::array<std::uint32_t, kDegree + kSeparation> first{};
  std::int64_t x = static_cast<std::int32_t>(value);
  first[0] = static_cast<std::uint32_t>(x);
  for (int i = 1; i < kDegree; ++i) {
    x = (kMultiplier * x) % kModulus;
    if (x < 0) x += kModulus;
    first[i] = static_cast<std::uint32_t>(x);
  }
  // The next kSeparation values repeat the first ones instead of following the recurrence.
  for (int i = 0; i < kSeparation; ++i) first[kDegree + i] = first[i];
  // From here every value is r[i-31] + r[i-3]: the ring keeps the last kDegree of them.
  for (int i = 0; i < kDegree; ++i) ring_[i] = first[kSeparation + i];
  pos_ = 0;
  for (int i = 0; i < kDiscarded; ++i) next();
}

int Random::next() {
  // ring_[pos_] holds r[i-31], the slot three before it r[i-3].
  const std::uint32_t value = ring_[pos_] + ring_[(pos_ + kDegree - kSeparation) % kDegree];
  ring_[pos_] = value;
  pos_ = (pos_ + 1) % kDegree;
  return static_cast<int>(value >> 1);
}

}  // namespace eng
