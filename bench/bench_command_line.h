/// @file bench_command_line.h The command line every benchmark shares: a few operands in a fixed
/// order (an asset or fixture folder first, then counts), --help and --version, and a refusal
/// of a folder that is not what the benchmark reads, so no figure is ever printed for a battle
/// without pictures.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/input_file.h"

namespace bench {

class CommandLine {
 public:
  /// synopsis: the operands ("[asset-dir] [steps]"); about: what the benchmark measures.
  CommandLine(const std::string& program, const std::string& synopsis, const std::string& about,
              int maxOperands)
      : program_(program), line_(program, synopsis, about) {
    line_.operands("", operands_, 0, maxOperands);
  }

  /// -1 to go on, else the exit code (after --help, --version or a bad command line).
  int parse(int argc, char** argv) { return done(line_.parse(argc, argv)); }

  /// Operand i, or fallback when it is absent or empty.
  std::string text(std::size_t i, const std::string& fallback) const {
    return i < operands_.size() && !operands_[i].empty() ? operands_[i] : fallback;
  }
  /// Operand i as a whole number in [low, high], or fallback when absent; nullopt (after
  /// printing the usage) when it is something else.
  std::optional<long long> count(std::size_t i, long long fallback, long long low,
                                 long long high) const {
    if (i >= operands_.size() || operands_[i].empty()) return fallback;
    const auto n = cli::toInteger(operands_[i], low, high);
    if (!n) {
      done(line_.fail("bad number '" + cli::printable(operands_[i], 40) + "' (want " +
                      std::to_string(low) + " to " + std::to_string(high) + ")"));
    }
    return n;
  }
  /// The game's asset folder of operand i (default: the build's); empty after printing why it
  /// is not one.
  std::string gameAssets(std::size_t i) const {
    const std::string dir = text(i, TARVELMONT_DEFAULT_ASSET_DIR);
    return refuse(cli::assetFolderProblem(dir)) ? std::string() : dir;
  }
  /// A folder of pictures (the bench tree's fixture); empty after printing why it is not one.
  std::string pictureFolder(const std::string& dir) const {
    return refuse(cli::pictureFolderProblem(dir)) ? std::string() : dir;
  }

 private:
  bool refuse(const std::string& problem) const {
    if (problem.empty()) return false;
    std::fprintf(stderr, "%s: %s\n", program_.c_str(), problem.c_str());
    return true;
  }
  static int done(const cli::Outcome& o) { return o.done() ? o.print() : -1; }

  std::string program_;
  cli::CommandLine line_;
  std::vector<std::string> operands_;
};

}  // namespace bench
