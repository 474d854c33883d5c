/// @file engine_frame_bench.cpp What one frame of the engine costs without any drawing: the
/// bench tree stepped on the headless back end. Reported, not asserted.
///   engine_frame_bench [data-dir] [frames]
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "bench_tree.h"
#include "headless/headless_runner.h"

int main(int argc, char** argv) {
  const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 2000;
  bench::TreeApp app;  // outlives the engine
  eng::headless::HeadlessRunnerOptions options;
  options.assetDir = bench::dataDir(argc, argv);
  eng::headless::HeadlessRunner runner(std::move(options));
  if (!runner.launch(app)) return 1;
  runner.step(100);  // warm the caches and the allocator

  std::vector<double> us;
  us.reserve(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    runner.step(1);
    const auto t1 = std::chrono::steady_clock::now();
    us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
  }
  const auto& drawn = runner.platform().renderer().lastFrame();
  std::printf("%d sprites + %d skeletons: %zu draw records, %d draw calls, %d triangles a frame\n",
              bench::kSprites, bench::kSkeletons, runner.records().size(), drawn.drawCalls,
              drawn.triangles);
  bench::print("engine frame (headless)", bench::stats(us), us.size());
  return 0;
}
