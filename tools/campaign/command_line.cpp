/// @file command_line.cpp
#include "campaign/command_line.h"

#include <thread>

namespace campaign {
namespace {

// Turns the arguments of tv_campaign into a CommandLine. Handlers return an empty string to accept
// a value, or a message saying what was wanted, and write accepted values directly into the
// options. After parsing, parseCommandLine checks what no single option can see, such as the order
// of the first and last level, and settles the number of jobs. A handler from integer holds a
// reference to its target, which must therefore outlive the parse; a refused value leaves the
// target unchanged.
cli::CommandLine::Handler integer(int low, int high, int& value) {
  return [low, high, &value](const std::string& v) {
    const auto n = cli::toInteger(v, low, high);
    if (!n)
      return "want a whole number from " + std::to_string(low) + " to " + std::to_string(high);
    value = static_cast<int>(*n);
    return std::string();
  };
}

std::string upgrade(const std::string& text, Purse& purse) {
  // "3=4" sets item 3 to level 4. Without an equals sign eq is npos: the whole text is read as the
  // item, and the level stays empty, so the text is refused. The purse is touched only when both
  // parts are valid.
  const std::size_t eq = text.find('=');
  const auto item = cli::toInteger(text.substr(0, eq), 0, kItems - 1);
  const auto level =
      eq == std::string::npos ? std::nullopt : cli::toInteger(text.substr(eq + 1), 1, 100);
  if (!item || !level) return "want ITEM=LEVEL (item 0.." + std::to_string(kItems - 1) + ")";
  purse.levels[static_cast<std::size_t>(*item)] = static_cast<int>(*level);
  return {};
}

}  // namespace

int coreCount() {
  // The standard library may return 0 when the count is unknown; 1 then keeps at least one worker.
  const unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 1 : static_cast<int>(n);
}

cli::Outcome parseCommandLine(int argc, const char* const* argv, CommandLine& line) {
  bool campaign = false;
  CampaignOptions& o = line.run;
  // Holds the raw option, where 0 means one per core. Starting from o.jobs keeps the default when
  // --jobs is not given, and o.jobs itself is set only after all checks have passed.
  int jobs = o.jobs;
  cli::CommandLine c(
      "tv_campaign", "--campaign [options]",
      "Plays the campaign level after level through tv_simulate workers, spends the\n"
      "coins between levels by a policy and writes the balance summary and plots.");
  c.flag("campaign", "play the campaign", campaign)
      .option("first", "N", "the first level (1)", integer(1, 45, o.firstLevel))
      .option("last", "N", "the last level (45)", integer(1, 45, o.lastLevel))
      .option("seeds", "K", "seeds 1..K of every level (5)", integer(1, 1000, o.seeds))
      .option("jobs", "J", "simulator workers at the same time, 0 = one per core (5)",
              integer(0, 256, jobs))
      .option("policy", "NAME", "cheapest, fighting or none: how coins are spent (fighting)",
              [&o](const std::string& v) {
                const auto p = policyNamed(v);
                if (!p) return std::string("want cheapest, fighting or none");
                o.policy = *p;
                return std::string();
              })
      .option("reserve", "COINS", "coins the shopping leaves in hand (300)",
              integer(0, 2000000000, o.reserve))
      .option("coins", "N", "coins at the start (200)", integer(0, 2000000000, o.start.coins))
      .option("upgrade", "ITEM=LEVEL", "an upgrade level at the start",
              [&o](const std::string& v) { return upgrade(v, o.start); })
      .flag("no-auto", "the player leaves auto mode off", [&o] { o.player.autoMode = false; })
      .flag("no-general", "the player never buys the General", [&o] { o.player.general = false; })
      .option("max-seconds", "S", "an undecided battle ends as a timeout (900)",
              integer(1, 86400, o.player.maxSeconds))
      .option("simulator", "PATH", "the simulator program (the build's tv_simulate)",
              o.player.simulator)
      .option("summary", "FILE", "the Markdown summary (default: standard output)",
              line.summaryPath)
      .option("plots", "DIR", "write the PNG plots into DIR (made when missing)", line.plotDir);
  cli::Outcome outcome = c.parse(argc, argv);
  // Comes before the check for --campaign, so that asking for help or giving a bad option ends
  // with its own outcome and not with the complaint below.
  if (outcome.done()) return outcome;
  if (!campaign) return c.fail("nothing to do without --campaign");
  // Each bound was checked against 1 to 45 on its own; only here are they compared. Equal values
  // are fine and play one level.
  if (o.firstLevel > o.lastLevel) return c.fail("--first is after --last");
  o.jobs = jobs == 0 ? coreCount() : jobs;
  line.text = "tv_campaign";
  // Starts at 1 because the program is written above by its plain name, whatever path it was
  // started with.
  for (int i = 1; i < argc; ++i) line.text += " " + std::string(argv[i]);
  return outcome;
}

}  // namespace campaign
