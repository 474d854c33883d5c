/// @file command_line.cpp Reading tv_simulate's options.
#include "simulator/command_line.h"

#include <charconv>
#include <cmath>

namespace sim {
namespace {

bool toLong(const std::string& text, long long low, long long high, long long& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && out >= low && out <= high;
}

bool toSeconds(const std::string& text, double& out) {
  try {
    std::size_t used = 0;
    out = std::stod(text, &used);
    return used == text.size() && std::isfinite(out) && out > 0;
  } catch (...) {
    return false;
  }
}

}  // namespace

const char* usage() {
  return "usage: tv_simulate (--level N | --stage N | --replay FILE) [options]\n"
         "  --level N            campaign level N (level%d.txt)\n"
         "  --stage N            defence stage N (dmode/d%d.txt)\n"
         "  --seed N             the battle's random seed, set before its scene is created "
         "(default 1)\n"
         "  --replay FILE        play a battle recorded by tarvelmont --record (its level,\n"
         "                       store values, seed and touches; docs/replay-format.md)\n"
         "  --auto               the player switches auto mode on\n"
         "  --general            the player buys the General whenever it is charged and paid\n"
         "  --script FILE        timed touches and purchases (see the README)\n"
         "  --profile FILE       store profile: coins, frontier, defence, upgrade lines\n"
         "  --coins N  --frontier N  --defence-frontier N  --upgrade ITEM=LEVEL\n"
         "  --json               the result as one JSON object\n"
         "  --trace FILE         one JSON line per simulation step\n"
         "  --max-seconds S      end an undecided battle after S battle seconds (3600)\n"
         "  --sample S           battle seconds between hit-point samples (10)\n"
         "  --frames             run the engine's frames (slower; same battle)\n"
         "  --assets DIR         the asset folder (default: the build's)\n"
         "  --allow-missing-level  play a level without a file (no zombie is ever born)\n"
         "A campaign of levels in order, with spending between them: tv_campaign.\n";
}

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args,
                                            std::string& error) {
  CommandLine c;
  c.sim.setup.assetDir = TARVELMONT_DEFAULT_ASSET_DIR;
  bool battleChosen = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    long long n = 0;
    if (a == "--help" || a == "-h") {
      c.help = true;
    } else if (a == "--level" || a == "--stage") {
      if (!value(v) || !toLong(v, 1, 1'000'000, n)) {
        if (error.empty()) error = a + " needs a number from 1";
        return std::nullopt;
      }
      c.sim.setup.defence = a == "--stage";
      c.sim.setup.number = static_cast<int>(n);
      battleChosen = true;
    } else if (a == "--seed") {
      if (!value(v) || !toLong(v, 0, 4294967295LL, n)) {
        if (error.empty()) error = "--seed needs a number from 0 to 4294967295";
        return std::nullopt;
      }
      c.sim.setup.seed = static_cast<unsigned>(n);
    } else if (a == "--auto") {
      c.sim.player.autoMode = true;
    } else if (a == "--general") {
      c.sim.player.general = true;
    } else if (a == "--script") {
      if (!value(v)) return std::nullopt;
      c.sim.player.script = loadScript(v, error);
      if (!c.sim.player.script) return std::nullopt;
    } else if (a == "--profile") {
      if (!value(v)) return std::nullopt;
      std::optional<Profile> p = loadProfile(v, error);
      if (!p) return std::nullopt;
      c.sim.setup.profile = *p;
    } else if (a == "--coins" || a == "--frontier" || a == "--defence-frontier") {
      const std::string name = a == "--coins"      ? "coins"
                               : a == "--frontier" ? "frontier"
                                                   : "defence";
      if (!value(v) || !c.sim.setup.profile.set(name, v, error)) return std::nullopt;
    } else if (a == "--upgrade") {
      if (!value(v) || !c.sim.setup.profile.setUpgrade(v, error)) return std::nullopt;
    } else if (a == "--json") {
      c.json = true;
    } else if (a == "--replay") {
      if (!value(c.replayPath)) return std::nullopt;
      battleChosen = true;
    } else if (a == "--trace") {
      if (!value(c.tracePath)) return std::nullopt;
    } else if (a == "--max-seconds" || a == "--sample") {
      double s = 0;
      if (!value(v) || !toSeconds(v, s)) {
        if (error.empty()) error = a + " needs a positive number of seconds";
        return std::nullopt;
      }
      (a == "--sample" ? c.sim.sampleEvery : c.sim.maxSeconds) = s;
    } else if (a == "--allow-missing-level") {
      c.allowMissingLevel = true;
    } else if (a == "--frames") {
      c.sim.frames = true;
    } else if (a == "--assets") {
      if (!value(c.sim.setup.assetDir)) return std::nullopt;
    } else {
      error = "unknown option " + a;
      return std::nullopt;
    }
  }
  if (!battleChosen && !c.help) {
    error = "choose a battle with --level N, --stage N or --replay FILE";
    return std::nullopt;
  }
  return c;
}

}  // namespace sim
