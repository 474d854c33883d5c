/// @file report.cpp Writing battle results.
#include "simulator/report.h"

#include <cstdio>

namespace sim {
namespace {

// Formats one BattleResult in two ways from the same figures: textReport() as lines for reading,
// jsonReport() as a single object for scripts. Both append to one string from top to bottom, so
// the order of the statements is the order of the output. They share fixed() for seconds and this
// table for soldier names, where index k of soldiersBought picks name k; the two must keep the
// same order, and the counts must not outgrow the six names.
constexpr const char* kSoldierNames[6] = {"Gunner", "Blader", "Tanker",
                                          "Bomber", "Healer", "General"};

// Rounds to the given number of decimals, so fixed(12.5, 2) gives "12.50". Text longer than 63
// characters is cut, not written past the buffer. The decimal mark follows the C locale, and the
// JSON needs that to be a point.
std::string fixed(double v, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
  return buffer;
}

std::string battleName(const BattleSetup& setup) {
  return (setup.defence ? "defence stage " : "level ") + std::to_string(setup.number);
}

}  // namespace

std::string textReport(const BattleSetup& setup, const BattleResult& r) {
  std::string out = battleName(setup) + ", seed " + std::to_string(setup.seed) + ": " + r.outcome +
                    " after " + fixed(r.battleSeconds, 2) + " s (" + std::to_string(r.steps) +
                    " steps)\n";
  out += "hit points (second: base / gate):\n";
  for (const HitPointSample& s : r.hitPoints) {
    out += "  " + fixed(s.second, 2) + ": " + std::to_string(s.base) + " / " +
           std::to_string(s.gate) + "\n";
  }
  out += "soldiers bought: " + std::to_string(r.soldiersBoughtTotal());
  for (std::size_t k = 0; k < r.soldiersBought.size(); ++k) {
    // Kinds with no purchase are left out, while the total before them is printed even at zero:
    // three Gunners and two Healers read "5, Gunner 3, Healer 2".
    if (r.soldiersBought[k]) {
      out += ", " + std::string(kSoldierNames[k]) + " " + std::to_string(r.soldiersBought[k]);
    }
  }
  out += "\nsoldiers lost: " + std::to_string(r.soldiersLost) + "\n";
  out += "zombies born: " + std::to_string(r.zombiesBorn) +
         ", killed: " + std::to_string(r.zombiesKilled) + "\n";
  out += "coins: " + std::to_string(r.coinsStart) + " at the start, " +
         std::to_string(r.coinsEarned()) + " earned (" + std::to_string(r.coinsFromKills) +
         " from kills, " + std::to_string(r.coinsReward) + " reward), " +
         std::to_string(r.coinsSpent) + " spent, " + std::to_string(r.coinsEnd) + " in hand\n";
  if (!r.storeEnd.empty()) {
    out += "store at the end:";
    // The value is already JSON text, so it is printed as it comes, without quotes.
    for (const StoreEntry& e : r.storeEnd) out += " \"" + e.key + "\" " + e.json;
    out += "\n";
  }
  return out;
}

std::string jsonReport(const BattleSetup& setup, const BattleResult& r) {
  std::string out = "{\"mode\":\"";
  out += setup.defence ? "defence" : "campaign";
  out += "\",\"number\":" + std::to_string(setup.number);
  out += ",\"seed\":" + std::to_string(setup.seed);
  // The outcome goes in without escaping, so it has to stay a plain word such as "victory" or
  // "timeout", free of quotes and backslashes.
  out += ",\"outcome\":\"" + r.outcome + "\"";
  out += ",\"battleSeconds\":" + fixed(r.battleSeconds, 2);
  out += ",\"steps\":" + std::to_string(r.steps);
  out += ",\"hitPoints\":[";
  for (std::size_t i = 0; i < r.hitPoints.size(); ++i) {
    const HitPointSample& s = r.hitPoints[i];
    // The comma goes before each element except the first, so an empty list stays a valid "[]".
    out += (i ? ",{" : "{");
    out += "\"second\":" + fixed(s.second, 2) + ",\"base\":" + std::to_string(s.base) +
           ",\"gate\":" + std::to_string(s.gate) + "}";
  }
  out += "],\"soldiersBought\":{";
  // Unlike the text report, kinds with a count of zero are written too, so scripts find the same
  // keys in each result.
  for (std::size_t k = 0; k < r.soldiersBought.size(); ++k) {
    out += (k ? ",\"" : "\"") + std::string(kSoldierNames[k]) +
           "\":" + std::to_string(r.soldiersBought[k]);
  }
  out += "},\"soldiersBoughtTotal\":" + std::to_string(r.soldiersBoughtTotal());
  out += ",\"soldiersLost\":" + std::to_string(r.soldiersLost);
  out += ",\"zombiesBorn\":" + std::to_string(r.zombiesBorn);
  out += ",\"zombiesKilled\":" + std::to_string(r.zombiesKilled);
  out += ",\"coins\":{\"start\":" + std::to_string(r.coinsStart) +
         ",\"earned\":" + std::to_string(r.coinsEarned()) +
         ",\"fromKills\":" + std::to_string(r.coinsFromKills) +
         ",\"reward\":" + std::to_string(r.coinsReward) +
         ",\"spent\":" + std::to_string(r.coinsSpent) + ",\"end\":" + std::to_string(r.coinsEnd) +
         "}";
  out += ",\"touches\":" + std::to_string(r.touchesSent);
  out += ",\"store\":{";
  for (std::size_t i = 0; i < r.storeEnd.size(); ++i) {
    // Keys are quoted here without escaping, but values go in raw, which keeps numbers and
    // booleans as JSON numbers and booleans.
    out += (i ? ",\"" : "\"") + r.storeEnd[i].key + "\":" + r.storeEnd[i].json;
  }
  // The first brace closes "store", the second the whole object.
  out += "}}";
  return out;
}

}  // namespace sim
