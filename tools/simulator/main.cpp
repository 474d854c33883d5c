/// @file main.cpp tv_simulate: one battle of the game, headless and as fast as it goes.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "simulator/command_line.h"
#include "simulator/progress_bar.h"
#include "simulator/replay_run.h"
#include "simulator/report.h"

int main(int argc, char** argv) {
  std::string error;
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::optional<sim::CommandLine> line = sim::parseCommandLine(args, error);
  if (!line) {
    std::fprintf(stderr, "tv_simulate: %s\n%s", error.c_str(), sim::usage());
    return 2;
  }
  if (line->help) {
    std::fputs(sim::usage(), stdout);
    return 0;
  }
  const bool replaying = !line->replayPath.empty();
  if (!replaying && !line->allowMissingLevel && !sim::levelFileReadable(line->sim.setup)) {
    std::fprintf(stderr,
                 "tv_simulate: %s cannot be read: the battle would have no zombie "
                 "(--allow-missing-level plays it anyway)\n",
                 sim::levelFilePath(line->sim.setup).c_str());
    return 1;
  }
  std::ofstream trace;
  if (!line->tracePath.empty()) {
    trace.open(line->tracePath, std::ios::binary | std::ios::trunc);
    if (!trace) {
      std::fprintf(stderr, "tv_simulate: cannot write the trace %s\n", line->tracePath.c_str());
      return 2;
    }
  }
  sim::BattleResult result;
  bool ok = false;
  {
    sim::ProgressBar bar(line->sim.maxSeconds);
    std::ostream* steps = trace.is_open() ? &trace : nullptr;
    ok = replaying
             ? sim::simulateReplay(line->replayPath, line->sim.setup.assetDir,
                                   line->sim.sampleEvery, steps, line->sim.setup, result, error)
             : sim::simulate(line->sim, steps, result, error,
                             [&bar](double second) { bar.show(second); });
  }
  if (!ok) {
    std::fprintf(stderr, "tv_simulate: %s\n", error.c_str());
    return 1;
  }
  if (trace.is_open()) {
    trace.flush();
    if (!trace) {
      std::fprintf(stderr, "tv_simulate: writing the trace %s failed\n", line->tracePath.c_str());
      return 1;
    }
  }
  const std::string out = line->json ? sim::jsonReport(line->sim.setup, result) + "\n"
                                     : sim::textReport(line->sim.setup, result);
  std::fputs(out.c_str(), stdout);
  return 0;
}
