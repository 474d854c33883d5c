/// @file command_line.cpp Reading a command line with getopt_long.
#include "cli/command_line.h"

#include <getopt.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace cli {
namespace {

// getopt_long keeps its state in globals.
std::mutex& getoptLock() {
  // Being a function-local static, the mutex is built on first use, and that construction is
  // thread-safe.
  static std::mutex lock;
  return lock;
}

// Sharing the code 'h' makes -h and --help arrive as one case. The other codes lie above every
// character, so entry 3, returned as 0x203, can't be mistaken for '?', ':' or 1.
constexpr int kHelp = 'h';
constexpr int kVersion = 0x100;
constexpr int kFirstEntry = 0x200;

/// The option name of an argument "--name" or "--name=value", else empty.
std::string_view longName(std::string_view arg) {
  if (!arg.starts_with("--") || arg.size() == 2) return {};
  // For "--size=4" the '=' is at 6, so 4 characters are taken from position 2: "size".
  return arg.substr(
      2, arg.find('=') == std::string_view::npos ? std::string_view::npos : arg.find('=') - 2);
}

}  // namespace

// The result is -1 when the program should go on, so check done() before using it as an exit
// status.
int Outcome::print() const {
  if (!out.empty()) std::fputs(out.c_str(), stdout);
  if (!err.empty()) std::fputs(err.c_str(), stderr);
  std::fflush(stdout);
  return exitCode;
}

CommandLine::CommandLine(std::string program, std::string synopsis, std::string about)
    : program_(std::move(program)), synopsis_(std::move(synopsis)), about_(std::move(about)) {}

CommandLine& CommandLine::flag(const std::string& name, const std::string& help,
                               std::function<void()> on) {
  // The empty valueName is what marks a switch: parse then asks for no argument and usage shows
  // none. The wrapper reports success every time, so a switch can't reject its use.
  entries_.push_back({name, "", help,
                      [on = std::move(on)](const std::string&) {
                        on();
                        return std::string();
                      },
                      -1});
  return *this;
}

CommandLine& CommandLine::flag(const std::string& name, const std::string& help, bool& target) {
  // The target is captured by reference and must outlive every parse. It is only ever set to true,
  // so its starting value is the caller's to choose.
  return flag(name, help, [&target] { target = true; });
}

CommandLine& CommandLine::option(const std::string& name, const std::string& valueName,
                                 const std::string& help, Handler on) {
  entries_.push_back({name, valueName.empty() ? "VALUE" : valueName, help, std::move(on), -1});
  return *this;
}

CommandLine& CommandLine::option(const std::string& name, const std::string& valueName,
                                 const std::string& help, std::string& target) {
  // When the option is repeated, the last value wins.
  return option(name, valueName, help, [&target](const std::string& v) {
    target = v;
    return std::string();
  });
}

CommandLine& CommandLine::alias(const std::string& name, const std::string& of) {
  // An undeclared name adds nothing, so the option must be declared before its alias. The copied
  // entry carries its own copy of the handler, and errors name the alias as it was typed.
  const int i = find(of);
  if (i >= 0) {
    Entry e = entries_[static_cast<std::size_t>(i)];
    e.name = name;
    e.aliasOf = i;
    entries_.push_back(std::move(e));
  }
  return *this;
}

CommandLine& CommandLine::operands(const std::string& help, std::vector<std::string>& target,
                                   int min, int max) {
  // Only the pointer is kept, so the vector must live until parsing is over. Without this call,
  // parse rejects every operand.
  operands_ = &target;
  operandHelp_ = help;
  minOperands_ = min;
  maxOperands_ = max;
  return *this;
}

CommandLine& CommandLine::note(const std::string& text) {
  note_ = text;
  return *this;
}

int CommandLine::find(std::string_view name) const {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

std::string CommandLine::usage() const {
  std::string text = "usage: " + program_ + (synopsis_.empty() ? "" : " " + synopsis_) + "\n";
  if (!about_.empty()) text += about_ + "\n";
  auto line = [&text](const std::string& left, const std::string& help) {
    std::string l = "  " + left;
    // Help starts at column 24. A left part of 12 characters makes 14 with the indent and gets 10
    // spaces; one of 22 already fills the column, so its help moves to the next line.
    if (l.size() < 24) {
      l.resize(24, ' ');
    } else {
      l += "\n" + std::string(24, ' ');
    }
    // Help texts may run over several lines; later lines line up under the first.
    std::string h;
    for (char c : help)
      h += c == '\n' ? std::string("\n") + std::string(24, ' ') : std::string(1, c);
    text += l + h + "\n";
  };
  if (operands_ && !operandHelp_.empty()) text += operandHelp_ + "\n";
  for (const Entry& e : entries_) {
    if (e.aliasOf >= 0) continue;
    line("--" + e.name + (e.valueName.empty() ? "" : " " + e.valueName), e.help);
  }
  line("--help", "this text");
  line("--version", "the program's version");
  if (!note_.empty()) text += note_ + (note_.ends_with('\n') ? "" : "\n");
  return text;
}

Outcome CommandLine::fail(const std::string& why) const {
  Outcome o;
  o.exitCode = kBadUsage;
  o.err = program_ + ": " + why + "\n" + usage();
  return o;
}

std::string CommandLine::runHandler(const Entry& entry, const std::string& value) const {
  std::string error = entry.on ? entry.on(value) : std::string();
  // For an option "speed", "not a number" becomes "--speed: not a number"; a text that already
  // starts with "--" is kept as it is.
  if (!error.empty() && !error.starts_with("--")) error = "--" + entry.name + ": " + error;
  return error;
}

Outcome CommandLine::parse(const std::vector<std::string>& args) const {
  std::vector<const char*> argv = {program_.c_str()};
  for (const std::string& a : args) argv.push_back(a.c_str());
  return parse(static_cast<int>(argv.size()), argv.data());
}

Outcome CommandLine::parse(int argc, const char* const* argv) const {
  // getopt_long may reorder what it is given: it works on a copy.
  std::vector<std::string> copies;
  for (int i = 0; i < argc; ++i) copies.emplace_back(argv[i] != nullptr ? argv[i] : "");
  // getopt_long starts reading at index 1, so there must be an element 0 even for an empty argv.
  if (copies.empty()) copies.emplace_back(program_);
  std::vector<char*> args;
  // Pointers are taken only once copies is complete, because growing the vector could move the
  // characters of short strings.
  for (std::string& s : copies) args.push_back(s.data());
  args.push_back(nullptr);

  std::vector<struct ::option> table;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    // The position in entries_ is encoded in the returned code, which is how the loop below finds
    // the entry again.
    table.push_back({entries_[i].name.c_str(),
                     entries_[i].valueName.empty() ? no_argument : required_argument, nullptr,
                     kFirstEntry + static_cast<int>(i)});
  }
  table.push_back({"help", no_argument, nullptr, kHelp});
  table.push_back({"version", no_argument, nullptr, kVersion});
  table.push_back({nullptr, 0, nullptr, 0});

  // The lock is held until parse returns, handlers included, so a handler must not call parse
  // itself: the mutex isn't recursive.
  std::lock_guard<std::mutex> lock(getoptLock());
  const int count = static_cast<int>(copies.size());
  optind = 0;  // glibc: start over completely
  // Silences getopt_long's own messages; fail words them instead.
  opterr = 0;
  std::vector<std::string> operands;
  // "-": operands come back in place (code 1); ":": a missing value is told from an unknown
  // option.
  for (;;) {
    // The argument is saved before the call, since getopt_long moves optind past it. An optind of
    // 0 means scanning has not begun, and the first argument is at 1.
    const int before = optind == 0 ? 1 : optind;
    const std::string arg = before < count ? copies[static_cast<std::size_t>(before)] : "";
    int index = -1;
    const int code = getopt_long(count, args.data(), "-:h", table.data(), &index);
    if (code == -1) {
      // After "--" the rest are operands, whatever they look like.
      for (int i = optind; i < count; ++i) operands.push_back(copies[static_cast<std::size_t>(i)]);
      break;
    }
    if (code == 1) {
      operands.emplace_back(optarg);
      continue;
    }
    // getopt_long takes a unique beginning of a name for the name: only whole names count.
    const std::string_view name = longName(arg);
    // "--he" comes back as kHelp, but its name "he" differs from "help", so it is refused. Short
    // options have no long name to compare.
    const bool exact =
        !arg.starts_with("--") ||
        (code >= kFirstEntry ? entries_[static_cast<std::size_t>(code - kFirstEntry)].name == name
         : code == kHelp     ? name == "help"
         : code == kVersion  ? name == "version"
                             : true);
    if (!exact || (code == '?' && optopt == 0)) return fail("unknown option '" + arg + "'");
    if (code == '?') {
      // For a known switch written with a value, such as "--help=1", optopt holds that switch's
      // code; for an unknown short option it holds the letter.
      if (optopt >= kFirstEntry || optopt == kHelp || optopt == kVersion) {
        return fail("'" + arg + "' takes no value");
      }
      return fail("unknown option '" + arg + "'");
    }
    if (code == ':') {
      return fail("'" + arg + "' needs a value");
    }
    // Help and version end the parse at once: handlers of earlier options have already run, and
    // later arguments are not looked at.
    if (code == kHelp) {
      Outcome o;
      o.exitCode = 0;
      o.out = usage();
      return o;
    }
    if (code == kVersion) {
      Outcome o;
      o.exitCode = 0;
      o.out = versionText(program_) + "\n";
      return o;
    }
    const Entry& entry = entries_[static_cast<std::size_t>(code - kFirstEntry)];
    std::string value;
    if (!entry.valueName.empty()) {
      value = optarg != nullptr ? optarg : "";
      const bool inlineValue = arg.find('=') != std::string::npos;
      // "--name=" is refused as empty, and "--name --odd" as a likely forgotten value.
      // "--name=--odd" passes, and so does "--name -5", as only a double dash is refused.
      if (value.empty() || (!inlineValue && value.starts_with("--"))) {
        return fail("--" + entry.name + " needs a value");
      }
    }
    // The first error stops the parse, but what earlier handlers did stays done.
    if (std::string error = runHandler(entry, value); !error.empty()) return fail(error);
  }
  if (!operands_ && !operands.empty()) {
    return fail("unexpected argument '" + operands.front() + "'");
  }
  // The caller's vector is replaced only when the count fits. With a maximum of 2 and three
  // operands, the message names operands[2], the first one too many.
  if (operands_) {
    const int n = static_cast<int>(operands.size());
    if (n < minOperands_) return fail("too few arguments");
    if (maxOperands_ >= 0 && n > maxOperands_) {
      return fail("unexpected argument '" + operands[static_cast<std::size_t>(maxOperands_)] + "'");
    }
    *operands_ = std::move(operands);
  }
  // The default exitCode of -1 tells the caller to go on and run.
  return {};
}

std::string versionText(const std::string& program) {
  return program + " " + TARVELMONT_VERSION;
}

std::optional<long long> toInteger(std::string_view text, long long low, long long high) {
  long long v = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, v);
  // Both bounds are inclusive. "12x" fails because reading stops before the end, a number too big
  // for long long fails through ec, and a leading '+' or blank is not read at all.
  if (text.empty() || ec != std::errc() || ptr != end || v < low || v > high) return std::nullopt;
  return v;
}

std::optional<double> toNumber(std::string_view text) {
  // strtod in place of the floating-point from_chars, which the browser build's C++ library
  // lacks; it is held to what from_chars reads (no blank or '+' in front, no hexadecimal), and
  // the program never changes the C locale.
  if (text.empty() || text.size() > 64 || text.front() == '+' ||
      std::isspace(static_cast<unsigned char>(text.front())) ||
      text.find_first_of("xX") != std::string_view::npos) {
    return std::nullopt;
  }
  // strtod needs a terminating null, which a string_view doesn't promise.
  const std::string copy(text);
  char* end = nullptr;
  // strtod sets errno on a range error but doesn't clear it on success, so an old ERANGE would
  // reject a good number.
  errno = 0;
  const double v = std::strtod(copy.c_str(), &end);
  // "1.5s" fails on the end position, "1e999" on ERANGE, and "inf" and "nan", which strtod reads,
  // on isfinite.
  if (end != copy.c_str() + copy.size() || errno == ERANGE || !std::isfinite(v))
    return std::nullopt;
  return v;
}

}  // namespace cli
