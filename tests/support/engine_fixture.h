/// @file engine_fixture.h An engine over a fake platform, with an asset folder of empty picture
/// files the fake renderer gives sizes to, a running scene, and drawing into records.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "eng/engine.h"
#include "eng/scene.h"
#include "support/fake_renderer.h"

namespace enginetest {

class FakePlatform : public eng::Platform {
 public:
  const char* name() const override { return "fake"; }
  FakeRenderer& renderer() override { return renderer_; }
  eng::AudioDevice& audioDevice() override { return audio_; }
  eng::Size windowSize() const override { return window; }
  void pollEvents(std::vector<eng::PlatformEvent>&) override {}
  void present() override {}
  bool recordsDraws() const override { return true; }

  eng::Size window{1280, 768};

 private:
  FakeRenderer renderer_;
  eng::NullAudioDevice audio_;
};

class EngineFixture : public ::testing::Test {
 protected:
  EngineFixture();
  ~EngineFixture() override;

  FakeRenderer& renderer() { return platform_.renderer(); }
  eng::Engine& engine() { return *engine_; }
  eng::Director& director() { return engine_->director(); }
  eng::EventDispatcher& dispatcher() { return director().getEventDispatcher(); }
  /// The running scene (made by the fixture).
  eng::Scene& scene() { return *scene_; }

  /// Puts an empty file under the asset folder and gives the picture a size.
  void addPicture(const std::string& name, float width, float height);
  /// Sets the window size and the 1280 x 768 show-all design resolution.
  void setWindow(float width, float height);
  /// Draws the running scene and returns what it recorded.
  std::vector<eng::DrawRecord> draw();

  std::filesystem::path assets_;

 private:
  FakePlatform platform_;
  std::unique_ptr<eng::Engine> engine_;
  std::shared_ptr<eng::Scene> scene_;
};

}  // namespace enginetest
