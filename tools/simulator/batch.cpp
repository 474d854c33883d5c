/// @file batch.cpp Many battles in one process.
#include "simulator/batch.h"

#include <cstdio>

#include "cli/input_file.h"
#include "shell/skeleton_cache.h"
#include "simulator/progress_bar.h"
#include "simulator/report.h"

namespace sim {
namespace {

/// Longest command line served.
constexpr std::size_t kMaxServedLine = 1 << 16;

// Carriage returns separate words too, so lines ending in CR LF parse like the others. There is no
// quoting: a path with a space in it becomes two arguments.
std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

/// One line of in without its line end; false at the end of the input. A line longer than
/// kMaxServedLine comes back cut, with tooLong set.
bool readLine(std::FILE* in, std::string& line, bool& tooLong) {
  line.clear();
  tooLong = false;
  int c = 0;
  bool any = false;
  while ((c = std::fgetc(in)) != EOF) {
    any = true;
    if (c == '\n') return true;
    if (line.size() < kMaxServedLine) {
      line += static_cast<char>(c);
    } else {
      // The rest of an overlong line is read and dropped, so that the next call starts at a real
      // line start and not in the middle of this one.
      tooLong = true;
    }
  }
  // True for a last line that lacks its line end, so it is still served; false only when nothing
  // at all was read.
  return any;
}

void writeLine(std::FILE* out, const std::string& text) {
  std::fputs(text.c_str(), out);
  std::fputc('\n', out);
}

/// Battles of one process share the skeletons the first launch parsed, for as long as it lives,
/// and parse only those their battles show; afterwards the process keeps them as it did before.
class KeepSkeletons {
 public:
  KeepSkeletons()
      : was_(SkeletonCache::keepsParsedForProcess()),
        wasLazy_(SkeletonCache::parsesRecordsOnFirstUse()) {
    // The old values are already saved by the initializers above; the destructor puts them back on
    // every way out, early returns included.
    SkeletonCache::keepParsedForProcess(true);
    SkeletonCache::parseRecordsOnFirstUse(true);
  }
  ~KeepSkeletons() {
    SkeletonCache::keepParsedForProcess(was_);
    SkeletonCache::parseRecordsOnFirstUse(wasLazy_);
  }
  // A copy would restore the flags when it dies, even while the original still relies on them.
  KeepSkeletons(const KeepSkeletons&) = delete;
  KeepSkeletons& operator=(const KeepSkeletons&) = delete;

 private:
  const bool was_;
  const bool wasLazy_;
};

std::string errorLine(const std::string& why) {
  return "{\"error\":" + jsonString(why) + "}";
}

}  // namespace

std::string jsonString(const std::string& text) {
  std::string out = "\"";
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

std::string levelFilesProblem(const std::vector<SimOptions>& runs, bool allowMissing) {
  std::string last;
  for (const SimOptions& run : runs) {
    const std::string path = levelFilePath(run.setup);
    // Only neighbours are compared, so a path that returns after a different one is checked again,
    // which costs time but changes nothing.
    if (path == last) continue;  // the same battle with another seed
    last = path;
    std::string problem = levelFileProblem(run.setup, allowMissing);
    if (problem.empty()) continue;
    // Asking again with missing files allowed tells the cases apart: if the problem vanishes, the
    // file was merely missing and the hint applies; a problem that remains gets no hint.
    if (levelFileProblem(run.setup, true).empty()) {
      problem += " (the battle would have no zombie; --allow-missing-level plays it anyway)";
    }
    return problem;
  }
  return {};
}

bool playRuns(const std::vector<SimOptions>& runs, bool json, std::ostream* trace, std::FILE* out,
              std::string& error) {
  const KeepSkeletons keep;
  ProgressBar bar(static_cast<double>(runs.size()), "battles");
  const bool one = runs.size() == 1;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    BattleResult result;
    // Only a bar that is drawn needs the battle's progress (which reads its level file again).
    Progress progress;
    // A single battle would move the bar only once, from 0 to 1, so its total is switched to the
    // first-phase records instead.
    if (one && bar.enabled()) {
      progress = [&bar](const ProgressPoint& p) {
        bar.setTotal(p.records, "first-phase records");
        bar.show(p.recordsStarted);
      };
    }
    // Results of the battles before the failing one have already been written and stay in out.
    if (!simulate(runs[i], trace, result, error, progress)) return false;
    const std::string text =
        json ? jsonReport(runs[i].setup, result) + "\n" : textReport(runs[i].setup, result);
    std::fputs(text.c_str(), out);
    std::fflush(out);
    if (!one) bar.show(static_cast<double>(i + 1));
  }
  return true;
}

int serve(const CommandLine& defaults, std::FILE* in, std::FILE* out) {
  const KeepSkeletons keep;
  std::string line;
  bool tooLong = false;
  while (readLine(in, line, tooLong)) {
    const std::vector<std::string> args = words(line);
    if (args.empty()) continue;
    // Every line starts from a fresh copy of the defaults, so options given on one line do not
    // carry over to the next. Battles and seeds are emptied so that only the line's own are
    // played.
    CommandLine asked = defaults;
    asked.battles.clear();
    asked.seeds.clear();
    asked.serve = false;
    const cli::Outcome parsed = parseCommandLine(args, asked, true);
    std::string error;
    // This comes before the parser's verdict, because the parser saw only the cut line and its
    // complaint could mislead.
    if (tooLong) {
      error = "a command line longer than " + std::to_string(kMaxServedLine) + " bytes";
    } else if (parsed.done()) {
      error = parsed.exitCode == 0 ? "--help and --version are not served"
                                   : parsed.err.substr(0, parsed.err.find('\n'));
    } else if (!asked.fileError.empty()) {
      error = asked.fileError;
    }
    const std::vector<SimOptions> runs = error.empty() ? asked.runs() : std::vector<SimOptions>{};
    // From here on each check runs only while error is empty, so the first problem found is the
    // one answered.
    if (error.empty()) error = cli::assetFolderProblem(asked.sim.setup.assetDir);
    if (error.empty()) error = levelFilesProblem(runs, asked.allowMissingLevel);
    if (error.empty()) {
      for (const SimOptions& run : runs) {
        BattleResult result;
        // A failure ends this line's battles but not the loop: if the second of three fails, the
        // answer is one result followed by one error line.
        if (!simulate(run, nullptr, result, error)) break;
        writeLine(out, jsonReport(run.setup, result));
      }
    }
    if (!error.empty()) writeLine(out, errorLine(error));
    std::fflush(out);
  }
  return 0;
}

}  // namespace sim
