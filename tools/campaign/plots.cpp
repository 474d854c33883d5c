/// @file plots.cpp
#include "campaign/plots.h"

#include "campaign/balance_checks.h"
#include "campaign/chart.h"

#include <filesystem>

namespace campaign {
namespace {

// Turns the rows of a campaign run into three charts and writes each as a PNG. byLevel takes one
// value per row through a function pointer, so the lambdas passed to it must capture nothing.
// writePlots then adds the targets and hands each chart to writeChartPng, gathering the names that
// failed instead of stopping at the first.
Chart byLevel(const std::vector<LevelRow>& rows, std::string title, std::string yLabel,
              double (*value)(const LevelRow&)) {
  Chart c;
  c.title = std::move(title);
  c.yLabel = std::move(yLabel);
  for (const LevelRow& r : rows) {
    c.levels.push_back(r.level);
    c.values.push_back(value(r));
  }
  return c;
}

}  // namespace

std::vector<std::string> writePlots(const std::vector<LevelRow>& rows, const std::string& dir) {
  Chart win = byLevel(rows, "Win rate by level (bosses in red)", "win rate (%)",
                      [](const LevelRow& r) { return 100 * r.stats.winRate; });
  // winRate is a fraction, so values and target are both scaled by 100 to share the percent axis.
  win.target = 100 * kMinWinRate;
  win.targetLabel = "target: won by at least " +
                    std::to_string(static_cast<int>(100 * kMinWinRate)) + " % of the seeds";
  win.yMax = 100;
  Chart time = byLevel(rows, "Median battle time by level (bosses in red)", "seconds",
                       [](const LevelRow& r) { return r.stats.medianSeconds; });
  time.target = kMinWinSeconds;
  time.targetLabel =
      "target: no win in under " + std::to_string(static_cast<int>(kMinWinSeconds)) + " s";
  Chart coins = byLevel(rows, "Coins in hand after each level (before shopping)", "coins",
                        [](const LevelRow& r) { return static_cast<double>(r.coinsAfter); });
  coins.bars = false;

  std::vector<std::string> failed;
  // The error code keeps create_directories from throwing; its result is not read, as an unusable
  // folder shows up as failed file names.
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const std::pair<const Chart*, const char*> files[] = {
      {&win, "win_rate.png"}, {&time, "battle_time.png"}, {&coins, "coins.png"}};
  for (const auto& [chart, name] : files) {
    if (!writeChartPng(*chart, dir + "/" + name)) failed.push_back(name);
  }
  return failed;
}

}  // namespace campaign
