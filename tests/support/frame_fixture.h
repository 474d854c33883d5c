/// @file frame_fixture.h A director of its own with a running scene, for tests that count
/// frames: timers, actions and the order of work inside a frame.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "eng/director.h"
#include "eng/node.h"
#include "eng/scene.h"

namespace enginetest {

class FrameFixture : public ::testing::Test {
 protected:
  FrameFixture() : scene(eng::Scene::create()) { director.runWithScene(scene); }

  /// Runs n frames without input or drawing.
  void frames(int n) {
    for (int i = 0; i < n; ++i) director.frame({}, nullptr, nullptr);
  }
  /// The number of the frame in progress (1 for the first); the last one run between frames.
  int frameNo() const { return static_cast<int>(director.getTotalFrames()); }
  /// Runs frames until node has no action left (at most limit); how many frames that took.
  int framesUntilIdle(const eng::Node& node, int limit = 1000) {
    int n = 0;
    while (node.getNumberOfRunningActions() > 0 && n < limit) {
      frames(1);
      ++n;
    }
    return n;
  }
  /// A fresh node in the running scene.
  eng::NodePtr addNode() {
    auto n = eng::Node::create();
    scene->addChild(n);
    return n;
  }

  eng::Director director;
  std::shared_ptr<eng::Scene> scene;
};

}  // namespace enginetest
