/// @file command_line.h The one command-line reader of every program (the game, the tools and
/// the benchmarks), built on the C library's getopt_long. Every program answers the same way:
/// --help prints the usage on standard output and exits 0, --version prints the version and
/// exits 0, an unknown option, a missing value or a bad value prints the reason and the usage
/// on standard error and exits 2. "--name=value" and "--name value" are the same; a value given
/// as the next argument may not itself start with "--" (write --name=--odd for that).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

inline constexpr int kBadUsage = 2;

/// What a parse decided, and what to print.
struct Outcome {
  /// -1: go on and run; 0 after --help or --version; kBadUsage on bad input.
  int exitCode = -1;
  std::string out;  // for standard output (the usage, the version)
  std::string err;  // for standard error (the reason and the usage)
  bool done() const { return exitCode >= 0; }
  /// Prints out and err to their streams and returns exitCode.
  int print() const;
};

class CommandLine {
 public:
  /// A handler returns an error text, empty when the value was taken.
  using Handler = std::function<std::string(const std::string& value)>;

  /// program: the name in messages; synopsis: what follows it on the usage line.
  CommandLine(std::string program, std::string synopsis, std::string about = {});

  /// A switch; on runs each time it is given.
  CommandLine& flag(const std::string& name, const std::string& help, std::function<void()> on);
  CommandLine& flag(const std::string& name, const std::string& help, bool& target);
  /// An option with a value (valueName shown in the usage); on runs for every occurrence.
  CommandLine& option(const std::string& name, const std::string& valueName,
                      const std::string& help, Handler on);
  /// A non-empty text value stored into target.
  CommandLine& option(const std::string& name, const std::string& valueName,
                      const std::string& help, std::string& target);
  /// A second name of an option already declared (not listed in the usage).
  CommandLine& alias(const std::string& name, const std::string& of);
  /// The arguments that are not options, between min and max of them (max < 0: no limit).
  CommandLine& operands(const std::string& help, std::vector<std::string>& target, int min,
                        int max);
  /// Text printed after the options in the usage.
  CommandLine& note(const std::string& text);

  /// Reads argv (argv[0] is the program, ignored). Handlers run in command-line order.
  Outcome parse(int argc, const char* const* argv) const;
  /// The same from the arguments after the program's name.
  Outcome parse(const std::vector<std::string>& args) const;

  std::string usage() const;
  /// An exit with kBadUsage: "program: why" and the usage, for checks made after the parse.
  Outcome fail(const std::string& why) const;

 private:
  struct Entry {
    std::string name;       // without the dashes
    std::string valueName;  // empty: a switch
    std::string help;
    Handler on;
    int aliasOf = -1;
  };
  int find(std::string_view name) const;
  std::string runHandler(const Entry& entry, const std::string& value) const;

  std::string program_;
  std::string synopsis_;
  std::string about_;
  std::string note_;
  std::vector<Entry> entries_;
  std::vector<std::string>* operands_ = nullptr;
  std::string operandHelp_;
  int minOperands_ = 0;
  int maxOperands_ = 0;
};

/// "program VERSION": the project's version.
std::string versionText(const std::string& program);

/// A whole decimal number within [low, high], nothing else in the text.
std::optional<long long> toInteger(std::string_view text, long long low, long long high);
/// A finite decimal number, nothing else in the text.
std::optional<double> toNumber(std::string_view text);

}  // namespace cli
