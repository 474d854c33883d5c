/// @file headless_main.cpp The --headless run loop: as fast as frames can be computed.
#include "headless/headless_main.h"

#include <cstdio>

#include "eng/log.h"
#include "headless/headless_runner.h"

namespace eng::platform {

int runHeadless(Application& app, const Options& options) {
  headless::HeadlessRunnerOptions ro;
  ro.assetDir = options.assetDir;
  ro.storePath = options.memoryStore ? "" : options.storePath;
  // A real run keeps real dates in a real store (daily timers).
  ro.wallClock = std::make_unique<SystemWallClock>();
  ro.windowSize =
      Size(static_cast<float>(options.windowWidth), static_cast<float>(options.windowHeight));
  headless::HeadlessRunner runner(std::move(ro));
  if (!options.screenshot.empty()) log("headless", "no pictures are drawn: --screenshot ignored");
  if (!runner.launch(app)) {
    log("headless", "the application failed to launch");
    return 1;
  }
  long ran = 0;
  while (!runner.ended() && (options.frames == 0 || ran < options.frames)) ran += runner.step(1);
  runner.shutdown();
  std::printf("headless: %ld frames, %.3f s of game time, %zu draw records in the last frame\n",
              ran, static_cast<double>(runner.director().getTotalTime()) / 1e6,
              runner.records().size());
  return 0;
}

}  // namespace eng::platform
