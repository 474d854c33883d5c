/// @file stage_generator.cpp
///
/// A stage is a run of waves with no energy income but its starting energy and the odd coin
/// from a kill, so the waves grow in hit points faster than the energy grows, and tougher kinds
/// join the roster as the stages go by. Flyers come late: in defence mode the base's gun is
/// silent and only Gunners can reach them. Every tenth stage ends on a boss. The last record
/// births nothing: it only lets the wave before it finish, since births stop for good on the
/// tick after a stage's last record.
#include "stage_generator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "shell/unit_kinds.h"
#include "wave_rules.h"
#include "zombie_codes.h"

namespace levelgen {
namespace {

struct Unlock {
  int kind;
  int fromStage;
};

// In order of arrival; the newest kind is featured in the stages right after it arrives. A kind
// arrives about when the waves' hit points have grown to hold one of it, so no stage jumps.
constexpr Unlock kUnlocks[] = {{0, 1},   {2, 2},    {3, 4},    {1, 8},    {6, 12},
                               {5, 20},  {4, 26},   {7, 32},   {9, 40},   {8, 66},
                               {11, 75}, {12, 122}, {10, 165}, {13, 205}, {14, 225}};

// Bosses from the lightest to the heaviest: stage 10k gets rung k-1. Beyond the ladder every
// boss stage ends on the heaviest, led in by one of the giants of equal weight in turn.
constexpr int kBossLadder[] = {23, 26, 27, 28, 29, 32, 20, 24, 25, 31, 30, 34, 33};
constexpr int kBossRungs = static_cast<int>(std::size(kBossLadder));
constexpr int kGiants[] = {20, 24, 31, 25};

constexpr int kFirstSecond = 5;
constexpr int kMaxCount = 12;

std::vector<int> rosterFor(int stage) {
  std::vector<int> out;
  for (const Unlock& u : kUnlocks) {
    if (u.fromStage <= stage) out.push_back(u.kind);
  }
  return out;
}

int bossFor(int stage) {
  return kBossLadder[std::min(stage / 10 - 1, kBossRungs - 1)];
}

// The second boss of the stages past the ladder; 0 for none.
int leadBossFor(int stage) {
  const int past = stage / 10 - kBossRungs;
  return past > 0 ? kGiants[past % std::size(kGiants)] : 0;
}

int realRecordsFor(int stage) {
  return kDefenceWinRecords + 1 + std::min(12, stage / 25);
}

// Hit points one record carries on average; grows about 40-fold from stage 1 to stage 300.
double budgetFor(int stage) {
  return 400.0 * std::pow(1.01241, stage - 1);
}

// A fixed pseudo-random stream per stage: the stages vary, yet every run writes the same files.
class StagePicker {
 public:
  explicit StagePicker(int stage)
      : state_(static_cast<std::uint32_t>(stage) * 2654435761u + 12345u) {}
  int below(int n) {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(n));
  }

 private:
  std::uint32_t state_;
};

// Kinds of the roster that fill `hitPoints` with a sensible number of zombies (2 .. kMaxCount);
// the toughest kind that fits alone when none does.
std::vector<int> kindsFitting(const std::vector<int>& roster, double hitPoints) {
  std::vector<int> out;
  for (int k : roster) {
    const double n = hitPoints / effectiveHitPoints(k, false);
    if (n >= 2.0 && n <= kMaxCount) out.push_back(k);
  }
  if (out.empty()) {
    out.push_back(*std::min_element(roster.begin(), roster.end(), [&](int a, int b) {
      return std::fabs(std::log(hitPoints / effectiveHitPoints(a, false))) <
             std::fabs(std::log(hitPoints / effectiveHitPoints(b, false)));
    }));
  }
  return out;
}

int kindFor(int stage, int index, double hitPoints, const std::vector<int>& roster,
            bool afterFlyers, StagePicker& pick) {
  const int n = static_cast<int>(roster.size());
  // A newly arrived kind shows up twice in its first stages.
  if (n > 1 && (index == 3 || index == 7) && stage < kUnlocks[n - 1].fromStage + 5) {
    return roster[n - 1];
  }
  const std::vector<int> fit = kindsFitting(roster, hitPoints);
  // Later arrivals are drawn more often than the old hands (weight 1, 2, 3 ... in roster
  // order), except flyers, which stay rare and never come twice running: only Gunners can
  // fight them here.
  std::vector<int> weight;
  int total = 0;
  for (std::size_t k = 0; k < fit.size(); ++k) {
    const bool flyer = kinds::isFlyerCode(fit[k]);
    weight.push_back(flyer ? (afterFlyers && fit.size() > 1 ? 0 : 1) : static_cast<int>(k + 1));
    total += weight.back();
  }
  int r = pick.below(total);
  for (std::size_t k = 0; k < fit.size(); ++k) {
    r -= weight[k];
    if (r < 0) return fit[k];
  }
  return fit.back();
}

int energyFor(int stage) {
  return 1000 + 50 * ((stage - 1) / 5);
}

}  // namespace

WaveScript generateStage(int stage) {
  stage = std::clamp(stage, 1, kStageCount);
  WaveScript s;
  s.energy = energyFor(stage);
  const std::vector<int> roster = rosterFor(stage);
  const int records = realRecordsFor(stage);
  const double budget = budgetFor(stage);
  // Less breathing room between waves as the stages go on.
  const int pause = 3 - std::min(2, stage / 100);
  StagePicker pick(stage);
  int second = kFirstSecond;
  for (int i = 0; i < records; ++i) {
    // Waves swell through the stage: the last carries about twice the first.
    const double hitPoints = budget * (0.65 + 0.7 * i / (records - 1));
    const bool afterFlyers = !s.first.empty() && kinds::isFlyerCode(s.first.back().kind);
    int kind = kindFor(stage, i, hitPoints, roster, afterFlyers, pick);
    int count = std::clamp(
        static_cast<int>(std::lround(hitPoints / effectiveHitPoints(kind, false))), 1, kMaxCount);
    if (stage % 10 == 0 && i >= records - 2) {
      const int boss = i == records - 1 ? bossFor(stage) : leadBossFor(stage);
      if (boss != 0) {
        kind = boss;
        count = 1 + std::min(4, stage / 60);  // the boss and its escort of its own base kind
      }
    }
    s.first.push_back({second, kind, count});
    second += std::max(4, birthSeconds(count) + pause);
  }
  s.first.push_back({second, kinds::kEmptyCode, 1});
  return s;
}

}  // namespace levelgen
