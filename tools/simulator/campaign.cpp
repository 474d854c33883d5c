/// @file campaign.cpp Playing the campaign level after level.
#include "simulator/campaign.h"

#include <algorithm>
#include <cstring>

#include "simulator/parallel_runs.h"

namespace sim {
namespace {

// Takes its own copy, so sorting leaves the caller's list in seed order. An even count averages
// the two middle values: 10, 20, 30 and 40 give 25. An empty list gives -1, which campaignMarkdown
// tells apart from a real time by its sign.
double median(std::vector<double> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// A run that is not ok has an empty outcome. The comparison needs a terminated string, which
// runBattle and the reader of the child's pipe both see to.
bool won(const RunSummary& r) {
  return r.ok && std::strcmp(r.outcome, "victory") == 0;
}

}  // namespace

std::vector<LevelRow> runCampaign(const CampaignOptions& options,
                                  const std::function<void(const LevelRow&)>& progress) {
  std::vector<LevelRow> rows;
  Profile player = options.battle.setup.profile;
  for (int level = options.firstLevel; level <= options.lastLevel; ++level) {
    LevelRow row;
    row.level = level;
    // Shopping comes before the row is filled, so the coins and upgrades recorded below are those
    // the level is entered with.
    row.bought = spendCoins(player, options.policy);
    row.coinsBefore = player.coins;
    row.upgrades.assign(player.upgrades.begin(), player.upgrades.end());
    // A level that was not won leaves the frontier behind, and a run may start past the profile's
    // frontier; either way the level about to be played must be unlocked. Frontier 1 with first
    // level 5 becomes 5.
    player.frontier = std::max(player.frontier, level);
    std::vector<SimOptions> battles;
    for (int s = 1; s <= std::max(1, options.seeds); ++s) {
      SimOptions b = options.battle;
      b.setup.defence = false;
      b.setup.number = level;
      b.setup.seed = static_cast<unsigned>(s);
      // Each seed starts from the same player; the coins of one seed's battle never reach another
      // seed of the same level.
      b.setup.profile = player;
      battles.push_back(b);
    }
    // The summaries come back in the order of the battles, so they run from seed 1 upwards. The
    // choice of the carried run below relies on that.
    row.runs = runBattles(battles, options.jobs);
    std::vector<double> all, wins;
    const RunSummary* carried = nullptr;
    for (const RunSummary& r : row.runs) {
      // A run that failed stays out of both medians but still counts in the win rate: with five
      // runs, one failed and three won, the rate is 0.6.
      if (!r.ok) continue;
      all.push_back(r.battleSeconds);
      if (won(r)) wins.push_back(r.battleSeconds);
      // The first won run replaces a lost one and is then kept, since later wins find a winner
      // already there. Loss, win, win carries seed 2; with losses only, the line below has kept
      // the first run that was ok. The pointer aims into row.runs, which must not change until the
      // coins are read.
      if (won(r) && (!carried || !won(*carried))) carried = &r;
      if (!carried) carried = &r;
    }
    row.wins = static_cast<int>(wins.size());
    row.winRate = row.runs.empty() ? 0 : double(row.wins) / double(row.runs.size());
    row.medianSeconds = median(all);
    row.medianWinSeconds = median(wins);
    // When every run failed there is nothing to carry, and the player goes on with the coins left
    // after shopping.
    if (carried) player.coins = carried->coinsEnd;
    if (row.wins > 0) player.frontier = std::min(level + 1, 46);
    row.coinsAfter = player.coins;
    rows.push_back(row);
    if (progress) progress(rows.back());
  }
  return rows;
}

std::string campaignMarkdown(const CampaignOptions& options, const std::vector<LevelRow>& rows) {
  char line[512];
  std::string out = "# Campaign run\n\n";
  std::snprintf(line, sizeof line,
                "Levels %d to %d, seeds 1 to %d per level, player: %s%s%s, shop policy: %s, "
                "start: %d coins.\n\n",
                options.firstLevel, options.lastLevel, options.seeds,
                options.battle.player.autoMode ? "auto mode" : "no auto mode",
                options.battle.player.general ? " + the General when charged" : "",
                options.battle.player.script ? " + a script" : "", shopPolicyName(options.policy),
                options.battle.setup.profile.coins);
  out += line;
  out +=
      "| Level | Win rate | Median time (s) | Median win time (s) | Coins before | Coins after "
      "| Upgrades (items 0..9) |\n|---|---|---|---|---|---|---|\n";
  int never = 0, quick = 0;
  for (const LevelRow& r : rows) {
    std::string upgrades;
    for (std::size_t i = 0; i < r.upgrades.size(); ++i) {
      upgrades += (i ? " " : "") + std::to_string(r.upgrades[i]);
    }
    char win[32] = "-";
    if (r.medianWinSeconds >= 0) std::snprintf(win, sizeof win, "%.1f", r.medianWinSeconds);
    std::snprintf(line, sizeof line, "| %d | %d/%zu | %.1f | %s | %d | %d | %s |\n", r.level,
                  r.wins, r.runs.size(), r.medianSeconds, win, r.coinsBefore, r.coinsAfter,
                  upgrades.c_str());
    out += line;
    never += r.wins == 0;
    // The test for zero or more keeps the -1 of a level without wins from counting as a quick win.
    quick += r.medianWinSeconds >= 0 && r.medianWinSeconds < 60;
  }
  int half = 0;
  for (const LevelRow& r : rows) half += r.winRate >= 0.5;
  std::snprintf(line, sizeof line,
                "\n%d of %zu levels won at least half the time; %d never won; %d won in a median "
                "of under 60 s.\n",
                half, rows.size(), never, quick);
  out += line;
  return out;
}

}  // namespace sim
