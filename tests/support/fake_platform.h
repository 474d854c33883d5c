/// @file fake_platform.h A platform for engine tests that a test scripts by hand: events queued
/// for the next poll, a settable window, counted presents, and a renderer that counts frames.
#pragma once

#include <string>
#include <vector>

#include "eng/audio.h"
#include "eng/platform.h"
#include "support/fake_renderer.h"

namespace enginetest {

/// The fake renderer, also counting the frames begun (and optionally noting them in a log).
class FrameCountingRenderer : public FakeRenderer {
 public:
  void beginFrame(int w, int h) override {
    FakeRenderer::beginFrame(w, h);
    ++framesBegun;
    lastWidth = w;
    lastHeight = h;
    if (log) log->push_back("draw");
  }
  int framesBegun = 0;
  int lastWidth = 0;
  int lastHeight = 0;
  std::vector<std::string>* log = nullptr;
};

class FakeEventPlatform : public eng::Platform {
 public:
  const char* name() const override { return "fake-events"; }
  FrameCountingRenderer& renderer() override { return renderer_; }
  eng::AudioDevice& audioDevice() override { return audio_; }
  eng::Size windowSize() const override { return window; }
  void pollEvents(std::vector<eng::PlatformEvent>& out) override {
    out.insert(out.end(), pending.begin(), pending.end());
    pending.clear();
  }
  void present() override { ++presents; }
  bool recordsDraws() const override { return records; }

  /// Delivered by the next pollEvents.
  void push(eng::PlatformEvent::Type type, eng::Vec2 pixel = {}, eng::Size size = {}) {
    pending.push_back({type, pixel, size});
  }

  eng::Size window{1280, 768};
  bool records = true;
  int presents = 0;
  std::vector<eng::PlatformEvent> pending;

 private:
  FrameCountingRenderer renderer_;
  eng::NullAudioDevice audio_;
};

}  // namespace enginetest
