/// @file options.h Command-line and environment options shared by the desktop and headless
/// back ends, and their parser.
#pragma once

#include <string>

namespace eng::platform {

struct Options {
  /// Folder of the game's assets: --assets DIR, else $TARVELMONT_ASSETS, else the game's default.
  std::string assetDir;
  /// Store file: --store PATH, else $TARVELMONT_STORE; empty = the back end's default (a file in
  /// the per-user data folder on the desktop, memory when headless).
  std::string storePath;
  int windowWidth = 1280;
  int windowHeight = 768;
  bool fullscreen = false;
  /// Run without a window or audio device (--headless).
  bool headless = false;
  /// Frames to run before exiting (--frames N / --quit-after-frames N); 0 = until the game ends.
  /// Without a count a headless run takes kDefaultHeadlessFrames.
  long frames = 0;
  /// Saves the last frame as a PNG and exits (--screenshot FILE); implies 120 frames if no count.
  std::string screenshot;
  /// Shows the art gallery instead of the game (--gallery).
  bool gallery = false;
  /// The desktop's host answers that there is no connection (--offline).
  bool offline = false;
  /// Records every battle into this replay file (--record FILE; later battles of the run go to
  /// FILE-2, FILE-3 ... before the extension).
  std::string recordPath = {};
  /// Seed of every recorded battle (--seed N); -1 = one from the wall clock.
  long long recordSeed = -1;
  /// Plays this replay file's battle in the game and exits when it ends (--replay FILE).
  std::string replayPath = {};
  /// Progress lives in memory and the store file is never opened (set by --replay: a replay
  /// brings its own store values and must not touch the player's).
  bool memoryStore = false;
  /// Taps to play at given frames, for scripted runs of the desktop program (--input FILE).
  std::string inputPath = {};
  /// --size or --fullscreen was given: the window's remembered size and full screen are not
  /// used.
  bool windowGiven = false;
};

struct ParseResult {
  Options options;
  /// -1: run the game; otherwise exit at once with this code (0 after --help, 2 on bad input).
  int exitCode = -1;
  /// What to print before exiting (usage or the error); empty when running.
  std::string message;
};

/// Frames a screenshot run takes when no count is given.
inline constexpr long kDefaultScreenshotFrames = 120;
/// Frames a headless run takes when no count is given (30 s of game time).
inline constexpr long kDefaultHeadlessFrames = 1200;

/// Reads argv (argv[0] is the program) and the TARVELMONT_ASSETS / TARVELMONT_STORE variables.
/// Options on the command line win over the environment. Never exits by itself.
ParseResult parseOptions(int argc, const char* const* argv, const std::string& defaultAssetDir);

/// The usage text printed by --help and after a bad option.
std::string usage(const std::string& program);

}  // namespace eng::platform
