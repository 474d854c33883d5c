/// @file command_line.cpp
#include "campaign/command_line.h"

#include <cerrno>
#include <cstdlib>
#include <string_view>

namespace campaign {
namespace {

bool integer(std::string_view text, int low, int high, int& value) {
  const std::string s(text);
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(s.c_str(), &end, 10);
  if (s.empty() || *end != '\0' || errno != 0 || v < low || v > high) return false;
  value = static_cast<int>(v);
  return true;
}

bool upgrade(std::string_view text, Purse& purse) {
  const std::size_t eq = text.find('=');
  int item = 0, level = 0;
  if (eq == std::string_view::npos || !integer(text.substr(0, eq), 0, kItems - 1, item) ||
      !integer(text.substr(eq + 1), 1, 100, level)) {
    return false;
  }
  purse.levels[static_cast<std::size_t>(item)] = level;
  return true;
}

}  // namespace

const char* usage() {
  return "usage: tv_campaign --campaign [--first N] [--last N] [--seeds K] [--jobs J]\n"
         "       [--policy cheapest|fighting|none] [--reserve COINS] [--coins N]\n"
         "       [--upgrade ITEM=LEVEL]...\n"
         "       [--no-auto] [--no-general] [--max-seconds S] [--simulator PATH]\n"
         "       [--summary FILE] [--plots DIR]\n";
}

std::optional<CommandLine> parseCommandLine(int argc, const char* const* argv, std::string& error) {
  CommandLine line;
  bool campaign = false;
  CampaignOptions& o = line.run;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    line.text += (i > 1 ? " " : "") + std::string(a);
    const bool hasValue = i + 1 < argc;
    const std::string_view v = hasValue ? argv[i + 1] : "";
    bool ok = true, takes = true;
    if (a == "--campaign") {
      campaign = true;
      takes = false;
    } else if (a == "--no-auto") {
      o.player.autoMode = takes = false;
    } else if (a == "--no-general") {
      o.player.general = takes = false;
    } else if (!hasValue) {
      ok = false;
    } else if (a == "--first") {
      ok = integer(v, 1, 45, o.firstLevel);
    } else if (a == "--last") {
      ok = integer(v, 1, 45, o.lastLevel);
    } else if (a == "--seeds") {
      ok = integer(v, 1, 1000, o.seeds);
    } else if (a == "--jobs") {
      ok = integer(v, 1, 256, o.jobs);
    } else if (a == "--coins") {
      ok = integer(v, 0, 2000000000, o.start.coins);
    } else if (a == "--reserve") {
      ok = integer(v, 0, 2000000000, o.reserve);
    } else if (a == "--max-seconds") {
      ok = integer(v, 1, 86400, o.player.maxSeconds);
    } else if (a == "--upgrade") {
      ok = upgrade(v, o.start);
    } else if (a == "--policy") {
      const auto p = policyNamed(v);
      ok = p.has_value();
      if (ok) o.policy = *p;
    } else if (a == "--simulator") {
      o.player.simulator = v;
    } else if (a == "--summary") {
      line.summaryPath = v;
    } else if (a == "--plots") {
      line.plotDir = v;
    } else {
      ok = false;
    }
    if (!ok) {
      error = "bad option " + std::string(a) + (hasValue && takes ? " " + std::string(v) : "");
      return std::nullopt;
    }
    if (takes) line.text += " " + std::string(argv[++i]);
  }
  if (!campaign) {
    error = "nothing to do without --campaign";
    return std::nullopt;
  }
  if (o.firstLevel > o.lastLevel) {
    error = "--first is after --last";
    return std::nullopt;
  }
  line.text = "tv_campaign " + line.text;
  return line;
}

}  // namespace campaign
