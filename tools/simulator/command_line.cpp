/// @file command_line.cpp Reading tv_simulate's options.
#include "simulator/command_line.h"

namespace sim {
namespace {

constexpr const char* kNote =
    "Several levels, stages or seeds play every battle in turn in this one process, each\n"
    "result on its own line (with --json one JSON object a line); the trace holds their steps\n"
    "one battle after the other. A campaign of levels in order, with spending between them:\n"
    "tv_campaign.\n";

std::string numberListError(const std::string& what, const std::string& value) {
  return "bad " + what + " '" + value + "' (want N, N-M or a list of them: 1,4,7-9)";
}

}  // namespace

// Appends to out, item by item: "1,4,7-9" adds 1, 4, 7, 8 and 9. On false, out may already hold
// the items before the bad one, so the callers here parse into a local list and copy it only on
// success.
bool parseNumberList(const std::string& text, long long low, long long high,
                     std::vector<long long>& out) {
  std::size_t start = 0;
  // The comparison includes the end of the text so that an empty text or a trailing comma still
  // yields an empty item to be judged, instead of passing unnoticed. After the last real item
  // start is one past the size and the loop ends.
  while (start <= text.size()) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    const std::string item = text.substr(start, comma - start);
    // The search starts at the second character, so a leading minus is read as a sign and not as
    // the dash of a range. Without a dash the substring below takes the whole item, and last
    // equals first.
    const std::size_t dash = item.find('-', 1);
    const auto first = cli::toInteger(item.substr(0, dash), low, high);
    const auto last =
        dash == std::string::npos ? first : cli::toInteger(item.substr(dash + 1), low, high);
    // The size is checked before anything is added, so a huge range such as 0-4294967295 is
    // refused without filling memory. The difference is one less than the count, hence the >=: on
    // an empty list 1-100000 gives 99999 and passes, 1-100001 gives 100000 and is refused.
    if (!first || !last || *last < *first ||
        out.size() + static_cast<std::size_t>(*last - *first) >= kMaxBattles) {
      return false;
    }
    for (long long n = *first; n <= *last; ++n) out.push_back(n);
    start = comma + 1;
  }
  return true;
}

// Without seeds each battle is played once with seed 1. Seeds vary fastest: levels 1 and 2 with
// seeds 5 and 6 give 1/5, 1/6, 2/5, 2/6. Without battles, as in a replay, the list is empty.
std::vector<SimOptions> CommandLine::runs() const {
  std::vector<SimOptions> all;
  const std::vector<unsigned> seedList = seeds.empty() ? std::vector<unsigned>{1} : seeds;
  for (const BattleChoice& b : battles) {
    for (unsigned seed : seedList) {
      SimOptions o = sim;
      o.setup.defence = b.defence;
      o.setup.number = b.number;
      o.setup.seed = seed;
      all.push_back(std::move(o));
    }
  }
  return all;
}

// The options are tied to fields of c by reference, so c is filled while the line is parsed. Rules
// about single values sit in the handlers; rules about combinations are checked afterwards, when
// the order of the options no longer matters.
cli::Outcome parseCommandLine(const std::vector<std::string>& args, CommandLine& c, bool serving) {
  // Only an empty folder gets the default, so one the caller has already put into c is kept.
  if (c.sim.setup.assetDir.empty()) c.sim.setup.assetDir = TARVELMONT_DEFAULT_ASSET_DIR;
  // Makes the handler for --level or --stage. defence is captured by value because the outer call
  // has ended by the time the handler runs. Handlers return an error text, empty when the value
  // was taken. Both options append to the same list, which keeps levels and stages in the order
  // they were handled.
  auto battles = [&c](bool defence) {
    return [&c, defence](const std::string& v) {
      std::vector<long long> numbers;
      if (!parseNumberList(v, 1, 1'000'000, numbers)) return numberListError("number", v);
      for (long long n : numbers) c.battles.push_back({defence, static_cast<int>(n)});
      return std::string();
    };
  };
  // Profile::set leaves error empty on success, so its text can be returned as it is. The name
  // given here is the profile's setting name, which can differ from the option's:
  // --defence-frontier sets "defence".
  auto profileValue = [&c](const char* name) {
    return [&c, name](const std::string& v) {
      std::string error;
      c.sim.setup.profile.set(name, v, error);
      return error;
    };
  };
  // The target is held by reference and written only when the value is accepted, so the default in
  // c.sim stays until then.
  auto seconds = [](double& target) {
    return [&target](const std::string& v) {
      const auto s = cli::toNumber(v);
      if (!s || *s <= 0) return std::string("needs a positive number of seconds");
      target = *s;
      return std::string();
    };
  };
  cli::CommandLine line("tv_simulate",
                        "(--level N | --stage N | --replay FILE | --serve) [options]");
  line.option("level", "N", "campaign level N (level%d.txt); N-M or a list plays several",
              battles(false))
      .option("stage", "N", "defence stage N (dmode/d%d.txt); also N-M or a list", battles(true))
      .option("seed", "N",
              "the battle's random seed, set before its scene is created\n(default 1); N-M or "
              "a list plays every battle with each seed",
              [&c](const std::string& v) {
                std::vector<long long> numbers;
                // The upper limit is the largest 32-bit unsigned value, so the cast below loses
                // nothing.
                if (!parseNumberList(v, 0, 4294967295LL, numbers))
                  return numberListError("seed", v);
                for (long long n : numbers) c.seeds.push_back(static_cast<unsigned>(n));
                return std::string();
              })
      .flag("auto", "the player switches auto mode on", c.sim.player.autoMode)
      .flag("general", "the player buys the General whenever it is charged and paid",
            c.sim.player.general)
      .option("script", "FILE", "timed touches and purchases (see the README)",
              [&c](const std::string& v) {
                std::string error;
                c.sim.player.script = loadScript(v, error);
                // A file that cannot be used is not a usage error: the handler reports success and
                // leaves the text in fileError, which main prints before exiting with 1. Only the
                // first such error is kept, whether it comes from a script or a profile.
                if (!c.sim.player.script && c.fileError.empty()) c.fileError = error;
                return std::string();
              })
      .option("profile", "FILE", "store profile: coins, frontier, defence, upgrade lines",
              [&c](const std::string& v) {
                std::string error;
                std::optional<Profile> p = loadProfile(v, error);
                // The whole profile is replaced. Settings from --coins, --frontier or --upgrade
                // handled before this are lost, while those handled after it change the loaded
                // profile.
                if (p) c.sim.setup.profile = *p;
                if (!p && c.fileError.empty()) c.fileError = error;
                return std::string();
              })
      .option("coins", "N", "coins in the store", profileValue("coins"))
      .option("frontier", "N", "highest unlocked level (key \"x\")", profileValue("frontier"))
      .option("defence-frontier", "N", "highest defence stage (key \"g\")", profileValue("defence"))
      .option("upgrade", "ITEM=LEVEL", "an upgrade level (items 0..9 in the shop's order)",
              [&c](const std::string& v) {
                std::string error;
                c.sim.setup.profile.setUpgrade(v, error);
                return error;
              })
      .flag("json", "the result as one JSON object a battle", c.json)
      .option("max-seconds", "S", "end an undecided battle after S battle seconds (3600)",
              seconds(c.sim.maxSeconds))
      .option("sample", "S", "battle seconds between hit-point samples (10)",
              seconds(c.sim.sampleEvery))
      .flag("frames", "run the engine's frames (slower; same battle)", c.sim.frames)
      .option("assets", "DIR", "the asset folder (default: the build's)", c.sim.setup.assetDir)
      .flag("allow-missing-level", "play a level without a file (no zombie is ever born)",
            c.allowMissingLevel);
  // When serving, these options are not registered, so parsing cannot set the replay path or the
  // serve flag, and a line must then name a battle to pass the checks below.
  if (!serving) {
    line.option("replay", "FILE",
                "play a battle recorded by tarvelmont --record (its level,\n"
                "store values, seed and touches; docs/replay-format.md)",
                c.replayPath)
        .option("trace", "FILE", "one JSON line per simulation step", c.tracePath)
        .flag("serve",
              "read command lines (these options) from standard input, one a\n"
              "line, and answer each with one JSON line a battle",
              c.serve);
  }
  line.note(kNote);
  cli::Outcome outcome = line.parse(std::vector<std::string>(args));
  // An outcome that is already done goes back first; otherwise the checks below could answer it
  // with a complaint about a missing battle.
  if (outcome.done()) return outcome;
  const bool replaying = !c.replayPath.empty();
  if (c.serve && (replaying || !c.battles.empty())) {
    return line.fail("--serve takes its battles from standard input");
  }
  // A recording brings its own level and seed, so a choice made on the command line would
  // contradict it.
  if (replaying && (!c.battles.empty() || !c.seeds.empty())) {
    return line.fail("--replay plays the recorded battle: no --level, --stage or --seed");
  }
  // Seeds alone are not enough, since runs() pairs them with battles and would return nothing.
  if (!replaying && !c.serve && c.battles.empty()) {
    return line.fail("choose a battle with --level N, --stage N or --replay FILE");
  }
  // Each list is limited on its own, but the product can still be too large: 1000 levels with 100
  // seeds make exactly 100000 and pass, with 101 seeds they are refused. An empty seed list counts
  // as one, as in runs().
  if (c.battles.size() * std::max<std::size_t>(c.seeds.size(), 1) > kMaxBattles) {
    return line.fail("more than " + std::to_string(kMaxBattles) + " battles");
  }
  return outcome;
}

}  // namespace sim
