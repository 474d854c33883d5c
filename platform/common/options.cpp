/// @file options.cpp Parses the program's command line.
#include "common/options.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace eng::platform {
namespace {

constexpr int kBadUsage = 2;
constexpr long kMaxFrames = 100'000'000;
constexpr int kMaxWindowSide = 16384;

std::optional<long> parseCount(std::string_view s, long minValue, long maxValue) {
  long v = 0;
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, v);
  if (s.empty() || ec != std::errc() || ptr != end || v < minValue || v > maxValue) {
    return std::nullopt;
  }
  return v;
}

/// A battle's random seed: 0 to 4294967295.
std::optional<std::uint32_t> parseSeed(std::string_view s) {
  std::uint32_t v = 0;
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, v);
  if (s.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return v;
}

/// "WxH" with both sides in 1..kMaxWindowSide.
bool parseSize(std::string_view s, Options& o) {
  const auto x = s.find_first_of("xX");
  if (x == std::string_view::npos) return false;
  const auto w = parseCount(s.substr(0, x), 1, kMaxWindowSide);
  const auto h = parseCount(s.substr(x + 1), 1, kMaxWindowSide);
  if (!w || !h) return false;
  o.windowWidth = static_cast<int>(*w);
  o.windowHeight = static_cast<int>(*h);
  return true;
}

std::string envOr(const char* name, const std::string& fallback) {
  const char* v = std::getenv(name);
  return (v != nullptr && *v != '\0') ? std::string(v) : fallback;
}

class Parser {
 public:
  Parser(int argc, const char* const* argv) : argc_(argc), argv_(argv) {
    program_ = (argc > 0 && argv[0] != nullptr) ? argv[0] : "tarvelmont";
  }

  ParseResult run(Options defaults) {
    result_.options = std::move(defaults);
    bool framesGiven = false;
    for (index_ = 1; index_ < argc_ && result_.exitCode < 0; ++index_) {
      const std::string_view arg = argv_[index_] != nullptr ? argv_[index_] : "";
      splitInline(arg);
      if (!handle(framesGiven)) fail("unknown option '" + std::string(arg) + "'");
    }
    Options& o = result_.options;
    if (!o.replayPath.empty() && (!o.recordPath.empty() || o.gallery)) {
      fail("--replay plays a recorded battle: it goes with neither --record nor --gallery");
    }
    if (result_.exitCode < 0 && !framesGiven) {
      if (!o.screenshot.empty()) o.frames = kDefaultScreenshotFrames;
      // A replay runs to its own end.
      if (o.headless && o.replayPath.empty()) o.frames = kDefaultHeadlessFrames;
    }
    return result_;
  }

 private:
  /// "--name=value" is read as "--name" "value".
  void splitInline(std::string_view arg) {
    const auto eq = arg.find('=');
    inline_.reset();
    name_ = arg;
    if (arg.starts_with("--") && eq != std::string_view::npos) {
      name_ = arg.substr(0, eq);
      inline_ = std::string(arg.substr(eq + 1));
    }
  }

  bool handle(bool& framesGiven) {
    Options& o = result_.options;
    if (name_ == "--help" || name_ == "-h") {
      result_.exitCode = 0;
      result_.message = usage(program_);
    } else if (name_ == "--headless") {
      o.headless = flag();
    } else if (name_ == "--fullscreen") {
      o.fullscreen = flag();
    } else if (name_ == "--gallery") {
      o.gallery = flag();
    } else if (name_ == "--offline") {
      o.offline = flag();
    } else if (name_ == "--assets") {
      if (auto v = value()) o.assetDir = *v;
    } else if (name_ == "--store") {
      if (auto v = value()) o.storePath = *v;
    } else if (name_ == "--record") {
      if (auto v = value()) o.recordPath = *v;
    } else if (name_ == "--replay") {
      if (auto v = value()) o.replayPath = *v;
      o.memoryStore = true;
    } else if (name_ == "--seed") {
      if (auto v = value()) {
        const auto n = parseSeed(*v);
        if (!n) fail("bad seed '" + *v + "' (want 0 to 4294967295)");
        o.recordSeed = n ? static_cast<long long>(*n) : -1;
      }
    } else if (name_ == "--screenshot") {
      if (auto v = value()) o.screenshot = *v;
    } else if (name_ == "--size") {
      if (auto v = value(); v && !parseSize(*v, o)) fail("bad --size '" + *v + "' (want WxH)");
    } else if (name_ == "--frames" || name_ == "--quit-after-frames") {
      if (auto v = value()) {
        const auto n = parseCount(*v, 0, kMaxFrames);
        if (!n) fail("bad frame count '" + *v + "'");
        o.frames = n.value_or(0);
        framesGiven = true;
      }
    } else {
      return false;
    }
    return true;
  }

  /// A switch: true, unless it was given a value ("--fullscreen=1"), which is reported.
  bool flag() {
    if (inline_) fail(std::string(name_) + " takes no value");
    return true;
  }

  /// The option's value (inline or the next argument); reports a missing one. The next
  /// argument does not count when it is itself an option.
  std::optional<std::string> value() {
    if (inline_) {
      if (inline_->empty()) fail(std::string(name_) + " needs a value");
      return inline_->empty() ? std::nullopt : inline_;
    }
    if (index_ + 1 >= argc_ || argv_[index_ + 1] == nullptr ||
        std::string_view(argv_[index_ + 1]).starts_with("--")) {
      fail(std::string(name_) + " needs a value");
      return std::nullopt;
    }
    return std::string(argv_[++index_]);
  }

  void fail(const std::string& why) {
    if (result_.exitCode >= 0) return;
    result_.exitCode = kBadUsage;
    result_.message = program_ + ": " + why + "\n" + usage(program_);
  }

  int argc_;
  const char* const* argv_;
  std::string program_;
  int index_ = 1;
  std::string_view name_;
  std::optional<std::string> inline_;
  ParseResult result_;
};

}  // namespace

std::string usage(const std::string& program) {
  return "usage: " + program +
         " [options]\n"
         "  --assets DIR         asset folder (default $TARVELMONT_ASSETS or the built-in one)\n"
         "  --store PATH         progress store file (default $TARVELMONT_STORE or the user's\n"
         "                       data folder; memory when headless)\n"
         "  --size WxH           window size in pixels (default 1280x768)\n"
         "  --fullscreen         start in full screen (F11 toggles)\n"
         "  --headless           run without a window or sound (1200 frames unless --frames\n"
         "                       is given)\n"
         "  --frames N           exit after N frames, 0 = when the game ends (also\n"
         "                       --quit-after-frames N)\n"
         "  --screenshot FILE    save the last frame as a PNG and exit (120 frames unless\n"
         "                       --frames is given)\n"
         "  --gallery            show every skeleton's animations and every picture instead\n"
         "                       of the game\n"
         "  --offline            the host reports no connection (also TARVELMONT_OFFLINE=1)\n"
         "  --record FILE        record every battle into a replay file (later battles of\n"
         "                       the run: FILE-2, FILE-3 ...)\n"
         "  --seed N             seed of every recorded battle (default: from the clock)\n"
         "  --replay FILE        play a recorded battle in the game, then exit (the saved\n"
         "                       progress is not touched)\n"
         "  --help               this text\n";
}

ParseResult parseOptions(int argc, const char* const* argv, const std::string& defaultAssetDir) {
  Options defaults;
  defaults.assetDir = envOr("TARVELMONT_ASSETS", defaultAssetDir);
  defaults.storePath = envOr("TARVELMONT_STORE", "");
  return Parser(argc, argv).run(std::move(defaults));
}

}  // namespace eng::platform
