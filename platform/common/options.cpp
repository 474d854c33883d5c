/// @file options.cpp Parses the program's command line.
#include "common/options.h"

#include <cstdlib>

#include "cli/command_line.h"

namespace eng::platform {
namespace {

// Turns the environment and the command line into one Options value, or into an exit code with a
// message. parseOptions fills in the environment's values first, then parses with the table from
// gameCommandLine, whose entries write straight into the same Options. Rules that span several
// options, and the frame counts that depend on them, are settled only after the parse, so the
// order of the arguments does not matter to them. The usage text is built from the same table, so
// an option added there is both parsed and listed.
constexpr long kMaxFrames = 100'000'000;
constexpr int kMaxWindowSide = 16384;

/// "WxH" with both sides in 1..kMaxWindowSide.
bool parseSize(std::string_view s, Options& o) {
  const auto x = s.find_first_of("xX");
  if (x == std::string_view::npos) return false;
  const auto w = cli::toInteger(s.substr(0, x), 1, kMaxWindowSide);
  const auto h = cli::toInteger(s.substr(x + 1), 1, kMaxWindowSide);
  // Both sides are checked before either is stored, so a refused size such as "1280x0" leaves the
  // defaults in place.
  if (!w || !h) return false;
  o.windowWidth = static_cast<int>(*w);
  o.windowHeight = static_cast<int>(*h);
  return true;
}

std::string envOr(const char* name, const std::string& fallback) {
  const char* v = std::getenv(name);
  // A variable that is set but empty counts as unset.
  return (v != nullptr && *v != '\0') ? std::string(v) : fallback;
}

/// The game's options, each stored into o.
cli::CommandLine gameCommandLine(const std::string& program, Options& o, bool& framesGiven) {
  // The handlers below keep references to o and framesGiven, so both must outlive the returned
  // command line.
  cli::CommandLine line(program, "[options]");
  line.option("assets", "DIR", "asset folder (default $TARVELMONT_ASSETS or the built-in one)",
              o.assetDir)
      .option("store", "PATH",
              "progress store file (default $TARVELMONT_STORE or the user's\n"
              "data folder; memory when headless)",
              o.storePath)
      .option("size", "WxH", "window size in pixels (default 1280x768)",
              [&o](const std::string& v) {
                o.windowGiven = true;
                return parseSize(v, o) ? "" : "bad --size '" + v + "' (want WxH)";
              })
      .flag("fullscreen", "start in full screen (F11 toggles)", o.fullscreen)
      .flag("headless", "run without a window or sound (1200 frames unless --frames\nis given)",
            o.headless)
      .option("frames", "N",
              "exit after N frames, 0 = when the game ends (also\n--quit-after-frames N)",
              [&o, &framesGiven](const std::string& v) {
                const auto n = cli::toInteger(v, 0, kMaxFrames);
                if (!n) return "bad frame count '" + v + "'";
                o.frames = static_cast<long>(*n);
                // Remembers that a count was given, because 0 is a valid one: --headless --frames
                // 0 must stay at 0 and not become 1200.
                framesGiven = true;
                return std::string();
              })
      .alias("quit-after-frames", "frames")
      .option("screenshot", "FILE",
              "save the last frame as a PNG and exit (120 frames unless\n--frames is given)",
              o.screenshot)
      .option("input", "FILE",
              "taps to play at given frames, one a line: FRAME tap X Y\n(design units; desktop "
              "only)",
              o.inputPath)
      .flag("gallery", "show every skeleton's animations and every picture instead\nof the game",
            o.gallery)
      .flag("offline", "the host reports no connection (also TARVELMONT_OFFLINE=1)", o.offline)
      .option("record", "FILE",
              "record every battle into a replay file (later battles of\nthe run: FILE-2, "
              "FILE-3 ...)",
              o.recordPath)
      .option("seed", "N", "seed of every recorded battle (default: from the clock)",
              [&o](const std::string& v) {
                // The range starts at 0, which leaves -1 in recordSeed free to mean that no seed
                // was given.
                const auto n = cli::toInteger(v, 0, 4294967295LL);
                if (!n) return "bad seed '" + v + "' (want 0 to 4294967295)";
                o.recordSeed = *n;
                return std::string();
              })
      .option("replay", "FILE",
              "play a recorded battle in the game, then exit (the saved\nprogress is not touched)",
              [&o](const std::string& v) {
                o.replayPath = v;
                o.memoryStore = true;
                return std::string();
              })
      .note(
          "Keys in the window: Escape the back key; F the battle's x2 switch; the arrow keys,\n"
          "Page Up / Page Down and the mouse wheel page the world map and the upgrade shop;\n"
          "F11 full screen. The window's size and full screen are kept between runs in\n"
          "window.txt beside the store file.");
  return line;
}

}  // namespace

std::string usage(const std::string& program) {
  // These two only give the handlers something to refer to; nothing is parsed into them.
  Options o;
  bool framesGiven = false;
  return gameCommandLine(program, o, framesGiven).usage();
}

ParseResult parseOptions(int argc, const char* const* argv, const std::string& defaultAssetDir) {
  ParseResult result;
  Options& o = result.options;
  // The environment goes in before the parse, so an option given on the command line simply
  // overwrites it.
  o.assetDir = envOr("TARVELMONT_ASSETS", defaultAssetDir);
  o.storePath = envOr("TARVELMONT_STORE", "");
  bool framesGiven = false;
  const cli::CommandLine line = gameCommandLine("tarvelmont", o, framesGiven);
  cli::Outcome outcome = line.parse(argc, argv);
  // Tested only when the parse itself has not ended the run, so a --help or an earlier error keeps
  // its own outcome.
  if (!outcome.done() && !o.replayPath.empty() && (!o.recordPath.empty() || o.gallery)) {
    outcome = line.fail(
        "--replay plays a recorded battle: it goes with neither --record nor "
        "--gallery");
  }
  if (outcome.done()) {
    result.exitCode = outcome.exitCode;
    result.message = outcome.exitCode == 0 ? outcome.out : outcome.err;
    return result;
  }
  // --size sets this in its handler; --fullscreen is a plain flag without one, so it is done here.
  if (o.fullscreen) o.windowGiven = true;
  // The later assignment wins: a screenshot alone takes 120 frames, a headless screenshot 1200, a
  // headless replay stays at 0, and a headless replay with a screenshot takes 120.
  if (!framesGiven) {
    if (!o.screenshot.empty()) o.frames = kDefaultScreenshotFrames;
    // A replay runs to its own end.
    if (o.headless && o.replayPath.empty()) o.frames = kDefaultHeadlessFrames;
  }
  return result;
}

}  // namespace eng::platform
