/// @file headless_runner.cpp Frame stepping and draw-record queries.
#include "headless/headless_runner.h"

namespace eng::headless {
namespace {

// Drives an engine on the headless platform one frame at a time and searches what the last frame
// drew. launch comes first, then step, which stepSeconds and tap both go through, so the manual
// clock is advanced in one place. The queries scan the engine's records in drawing order; an empty
// name matches every name.
bool matches(const DrawRecord& r, const std::string& kind, const std::string& name) {
  return r.kind == kind && (name.empty() || r.name == name);
}

}  // namespace

HeadlessRunner::HeadlessRunner(HeadlessRunnerOptions options)
    : platform_(options.windowSize),
      engine_(platform_, EngineOptions{options.assetDir, options.store ? "" : options.storePath}),
      advanceWallClock_(options.advanceWallClock) {
  if (options.store) engine_.setStore(std::move(options.store));
  if (!options.wallClock) options.wallClock = std::make_unique<ManualWallClock>();
  // Taken before the move below empties the option; it stays null for any other clock type, and
  // step then leaves the clock alone.
  manualClock_ = dynamic_cast<ManualWallClock*>(options.wallClock.get());
  engine_.setWallClock(std::move(options.wallClock));
}

bool HeadlessRunner::launch(Application& app) {
  return engine_.launch(app);
}

int HeadlessRunner::step(int n) {
  int ran = 0;
  for (; ran < n && !engine_.ended(); ++ran) {
    engine_.frame();
    if (manualClock_ != nullptr && advanceWallClock_) {
      manualClock_->advance(static_cast<double>(director().getAnimationInterval()) / 1e6);
    }
  }
  return ran;
}

int HeadlessRunner::stepSeconds(double seconds) {
  const Micros interval = director().getAnimationInterval();
  const Micros wanted = toMicros(seconds);
  if (interval <= 0 || wanted <= 0) return 0;
  // Rounds up: 50000 wanted at an interval of 20000 gives 69999 / 20000 = 3 frames.
  return step(static_cast<int>((wanted + interval - 1) / interval));
}

void HeadlessRunner::tap(Vec2 design) {
  platform_.tap(design);
  step(1);
}

MemoryStore* HeadlessRunner::memoryStore() {
  return dynamic_cast<MemoryStore*>(&engine_.store());
}

// The pointers lead into the engine's own records, so use them before the next step.
std::vector<const DrawRecord*> HeadlessRunner::findAll(const std::string& kind,
                                                       const std::string& name) const {
  std::vector<const DrawRecord*> out;
  for (const DrawRecord& r : records()) {
    if (matches(r, kind, name)) out.push_back(&r);
  }
  return out;
}

// Opacity is not checked, so a fully transparent label can be returned, unlike in visibleTexts.
const DrawRecord* HeadlessRunner::find(const std::string& kind, const std::string& name) const {
  for (const DrawRecord& r : records()) {
    if (matches(r, kind, name)) return &r;
  }
  return nullptr;
}

std::vector<std::string> HeadlessRunner::visibleTexts() const {
  std::vector<std::string> out;
  for (const DrawRecord& r : records()) {
    if (r.kind == "label" && r.opacity > 0) out.push_back(r.name);
  }
  return out;
}

}  // namespace eng::headless
