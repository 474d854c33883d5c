/// @file summary.cpp
#include "campaign/summary.h"

#include <cstdio>

#include "campaign/balance_checks.h"

namespace campaign {
namespace {

// Builds the Markdown report as one string: the command, the run's settings, a table row per level
// and the missed balance targets. summaryMarkdown drives the small formatters, which turn times,
// rates, item levels and purchases into cell text. Nothing is written to a file here; the caller
// gets the string.
std::string seconds(double s) {
  // LevelStats marks a time without any won run as -1, which becomes a dash in the table.
  if (s < 0) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", s);
  return text;
}

// Takes a fraction and rounds to whole percent: 0.667 gives "67%".
std::string percent(double rate) {
  char text[16];
  std::snprintf(text, sizeof text, "%.0f%%", 100 * rate);
  return text;
}

// The purchases as "item×count" in item order, "-" when nothing was bought.
std::string boughtText(const std::vector<int>& bought) {
  int count[kItems] = {};
  for (int item : bought) {
    // Item numbers outside the shop are skipped, as they would index past the array.
    if (item >= 0 && item < kItems) ++count[item];
  }
  std::string out;
  for (int i = 0; i < kItems; ++i) {
    if (count[i] == 0) continue;
    if (!out.empty()) out += " ";
    // Purchases of items 3, 0 and 3 come out as "0x1 3x2", whatever order they were bought in.
    out += std::to_string(i) + "x" + std::to_string(count[i]);
  }
  return out.empty() ? "-" : out;
}

// The ten cells must keep the order of the header in summaryMarkdown; a new column needs a change
// here, in the header and in the separator line.
std::string tableRow(const LevelRow& row) {
  const LevelStats& s = row.stats;
  return "| " + std::to_string(row.level) + " | " + std::to_string(s.wins) + "/" +
         std::to_string(s.runs) + " | " + percent(s.winRate) + " | " + seconds(s.medianSeconds) +
         " | " + seconds(s.medianWinSeconds) + " | " + seconds(s.fastestWinSeconds) + " | " +
         std::to_string(row.entering.coins) + " | " + std::to_string(row.coinsAfter) + " | " +
         levelsText(row.entering) + " | " + boughtText(row.bought) + " |\n";
}

}  // namespace

std::string levelsText(const Purse& purse) {
  std::string out;
  for (int i = 0; i < kItems; ++i) {
    if (i) out += " ";
    out += std::to_string(purse.levels[static_cast<std::size_t>(i)]);
  }
  return out;
}

std::string summaryMarkdown(const CampaignOptions& options, const std::vector<LevelRow>& rows,
                            const std::string& command) {
  std::string out = "# Campaign run\n\n";
  out += "`" + command + "`\n\n";
  out += "Levels " + std::to_string(options.firstLevel) + " to " +
         std::to_string(options.lastLevel) + ", seeds 1 to " + std::to_string(options.seeds) +
         ", player: " + (options.player.autoMode ? "auto mode" : "no auto mode") +
         (options.player.general ? " and the General when charged" : "") + ", shop policy \"" +
         policyName(options.policy) + "\" keeping " + std::to_string(options.reserve) +
         " coins for the General. Coins are those in hand as the " +
         "level starts (after shopping) and after it (carried on); upgrades are the levels of " +
         "items 0 to 9 as the level starts; bought is item x count.\n\n";
  out +=
      "| Level | Won | Win rate | Median time (s) | Median won (s) | Fastest won (s) | Coins "
      "before | Coins after | Upgrades | Bought |\n";
  out += "|---|---|---|---|---|---|---|---|---|---|\n";
  for (const LevelRow& row : rows) out += tableRow(row);

  // All rows go in together, since the boss target compares levels with one another.
  const std::vector<std::string> faults = balanceFaults(rows);
  // The figures are formatted from the same constants that writePlots draws as target lines, so
  // text and plots agree when a target changes.
  out += "\n## Targets\n\nEvery level won at least " + percent(kMinWinRate) +
         " of the time, never in under " + seconds(kMinWinSeconds) +
         " s, and every boss level harder than the rest of its page.\n\n";
  if (faults.empty()) out += "Every target is met.\n";
  for (const std::string& f : faults) out += "- " + f + "\n";
  return out;
}

}  // namespace campaign
