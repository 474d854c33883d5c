/// @file engine_frame_bench.cpp What one frame of the engine costs without any drawing: the
/// bench tree stepped on the headless back end. Reported, not asserted.
///   engine_frame_bench [data-dir] [frames]
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "bench_command_line.h"
#include "bench_tree.h"
#include "headless/headless_runner.h"

int main(int argc, char** argv) {
  bench::CommandLine line("engine_frame_bench", "[data-dir] [frames]",
                          "One engine frame of the bench tree on the headless back end.", 2);
  if (const int code = line.parse(argc, argv); code >= 0) return code;
  const std::string dir = line.pictureFolder(line.text(0, bench::dataDir()));
  const auto frameCount = line.count(1, 2000, 1, 100'000'000);
  if (dir.empty() || !frameCount) return 2;
  const int frames = static_cast<int>(*frameCount);
  bench::TreeApp app;  // outlives the engine
  eng::headless::HeadlessRunnerOptions options;
  options.assetDir = dir;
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
