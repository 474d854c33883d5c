/// @file bench_tree.h The scene both frame benchmarks draw: 500 sprites (a fifth of them moving,
/// some additive) and 60 animated skeletons, from the small fixture in bench/data.
#pragma once

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "eng/actions.h"
#include "eng/application.h"
#include "eng/engine.h"
#include "eng/scene.h"
#include "eng/skeleton/skeleton_animation.h"
#include "eng/sprite.h"

namespace bench {

inline constexpr int kSprites = 500;
inline constexpr int kSkeletons = 60;

/// The fixture folder beside this file.
inline std::string dataDir() {
  // __FILE__ is the path the compiler was given, so the fixture is looked up in the source tree
  // and not beside the executable.
  return (std::filesystem::path(__FILE__).parent_path() / "data").string();
}

/// A fixed sequence of pseudo-random numbers so every run draws the same tree.
class Lcg {
 public:
  // Each call advances the state once, so adding, removing or reordering calls in the tree's
  // set-up shifts every later position, angle and size.
  float next(float lo, float hi) {
    state_ = state_ * 1664525u + 1013904223u;
    // The top 24 bits, which a float holds exactly, become a fraction below 1. The first call from
    // seed 12345 leaves 342300 there, about 0.0204, so next(0, 1280) gives about 26.1.
    return lo + (hi - lo) * static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
  }

 private:
  unsigned state_ = 12345u;
};

class TreeApp : public eng::Application {
 public:
  bool applicationDidFinishLaunching() override {
    eng::Director& d = eng::Engine::get().director();
    d.getView().setDesignResolutionSize(1280, 768, eng::ResolutionPolicy::ShowAll);
    d.setAnimationInterval(0.025);
    auto scene = eng::Scene::create();
    Lcg rnd;
    for (int i = 0; i < kSprites; ++i) {
      auto s = eng::Sprite::create("bench_sprite.png");
      s->setPosition(rnd.next(0, 1280), rnd.next(0, 768));
      s->setAnchorPoint({0.5f, 0.5f});
      s->setRotation(rnd.next(0, 360));
      s->setScale(rnd.next(0.5f, 1.5f));
      if (i % 10 == 0) s->setBlendMode(eng::BlendMode::Additive);
      // Multiples of 5 move, 100 of the 500; the 50 additive sprites are multiples of 10, so they
      // move too. The second move undoes the first, bringing a sprite back to its place every
      // second.
      if (i % 5 == 0) {
        const eng::Vec2 by{rnd.next(-60, 60), rnd.next(-60, 60)};
        s->runAction(eng::RepeatForever::create(eng::Sequence::create(
            {eng::MoveBy::create(0.5f, by), eng::MoveBy::create(0.5f, by * -1.0f)})));
      }
      scene->addChild(s, i % 5);
    }
    auto data = eng::SkeletonData::load("bench_skeleton.json", "bench_skeleton.atlas", 1.0f);
    if (!data) {
      std::fprintf(stderr, "bench: cannot read the skeleton fixture\n");
      return false;
    }
    for (int i = 0; i < kSkeletons; ++i) {
      auto sk = eng::SkeletonAnimation::createWithData(data);
      sk->setAnimation(0, "move", true);
      // Start times run from 0 to 59 * 0.013 = 0.767 s.
      sk->update(static_cast<float>(i) * 0.013f);  // out of step with each other
      sk->setPosition(rnd.next(40, 1240), rnd.next(250, 360));
      scene->addChild(sk, 10);
    }
    d.runWithScene(scene);
    return true;
  }
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}
};

struct Stats {
  double median = 0, p90 = 0, p99 = 0;
};

/// Percentiles of frame times (any unit).
inline Stats stats(std::vector<double> samples) {
  // On an empty list size() - 1 below would wrap round to a huge index.
  if (samples.empty()) return {};
  std::sort(samples.begin(), samples.end());
  const auto at = [&](double q) {
    // The index rounds down: of 2000 samples the median is index 1000, the upper of the two middle
    // ones; of 10, p99 is index 9, the largest.
    return samples[std::min(samples.size() - 1, static_cast<std::size_t>(q * samples.size()))];
  };
  return {at(0.5), at(0.9), at(0.99)};
}

// stats() takes any unit, but the text here says us, so the samples must be in microseconds.
inline void print(const char* what, const Stats& s, std::size_t frames) {
  std::printf("%-28s %5zu frames: median %8.1f us  p90 %8.1f us  p99 %8.1f us\n", what, frames,
              s.median, s.p90, s.p99);
}

}  // namespace bench
