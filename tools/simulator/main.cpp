/// @file main.cpp tv_simulate: battles of the game, headless and as fast as they go.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "cli/input_file.h"
#include "shell/skeleton_cache.h"
#include "simulator/batch.h"
#include "simulator/replay_run.h"
#include "simulator/report.h"

namespace {

int fail(const std::string& why) {
  std::fprintf(stderr, "tv_simulate: %s\n", why.c_str());
  return 1;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

/// Ends a run whose output is all written. The skeletons parsed for the process and the rest of
/// its memory go back to the system whole instead of being freed piece by piece, which was a
/// twentieth of a one-battle run. Sanitizer builds take the usual way out, for the leak check.
int finish() {
  std::fflush(nullptr);
  if (!kSanitized) std::_Exit(0);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  sim::CommandLine line;
  const cli::Outcome parsed =
      sim::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), line);
  if (parsed.done()) return parsed.print();
  if (!line.fileError.empty()) return fail(line.fileError);
  if (const std::string problem = cli::assetFolderProblem(line.sim.setup.assetDir);
      !problem.empty()) {
    return fail(problem);
  }
  if (line.serve) return sim::serve(line, stdin, stdout);
  // A tool's battles: each skeleton is parsed once, and only when a battle first shows it.
  SkeletonCache::keepParsedForProcess(true);
  SkeletonCache::parseRecordsOnFirstUse(true);

  const bool replaying = !line.replayPath.empty();
  const std::vector<sim::SimOptions> runs = line.runs();
  if (const std::string problem = sim::levelFilesProblem(runs, line.allowMissingLevel);
      !problem.empty()) {
    return fail(problem);
  }
  if (replaying) {
    if (const std::string problem = sim::replayProblem(line.replayPath, line.sim.setup.assetDir);
        !problem.empty()) {
      return fail(problem);
    }
  }
  std::ofstream trace;
  if (!line.tracePath.empty()) {
    trace.open(line.tracePath, std::ios::binary | std::ios::trunc);
    if (!trace) return fail("cannot write the trace " + cli::printable(line.tracePath, 200));
  }
  std::ostream* steps = trace.is_open() ? &trace : nullptr;
  std::string error;
  if (replaying) {
    sim::BattleResult result;
    sim::BattleSetup setup = line.sim.setup;
    if (!sim::simulateReplay(line.replayPath, line.sim.setup.assetDir, line.sim.sampleEvery, steps,
                             setup, result, error)) {
      return fail(error);
    }
    const std::string out =
        line.json ? sim::jsonReport(setup, result) + "\n" : sim::textReport(setup, result);
    std::fputs(out.c_str(), stdout);
  } else if (!sim::playRuns(runs, line.json, steps, stdout, error)) {
    return fail(error);
  }
  if (trace.is_open()) {
    trace.flush();
    if (!trace) return fail("writing the trace " + cli::printable(line.tracePath, 200) + " failed");
    trace.close();
  }
  return finish();
}
