/*
 * Checks what a new scene contains and that layers take their size from the view's design
 * resolution.
 */
#include "eng/scene.h"

#include <gtest/gtest.h>

#include "eng/director.h"
#include "support/engine_fixture.h"

namespace {

using SceneTest = enginetest::EngineFixture;

TEST_F(SceneTest, ANewSceneHoldsItsCameraFirstAndLayersFillTheDesignArea) {
  // Set before the layers are created, and different from the fixture's usual size, so a fixed
  // default would not pass.
  director().getView().setDesignResolutionSize(1000, 500, eng::ResolutionPolicy::ShowAll);
  auto s = eng::Scene::create();
  ASSERT_EQ(s->getChildrenCount(), 1u);
  // Code that counts or indexes scene children must allow for this camera.
  EXPECT_EQ(s->getChildren()[0].get(), s->getDefaultCamera());
  EXPECT_STREQ(s->getDefaultCamera()->kindName(), "camera");
  auto layer = eng::Layer::create();
  s->addChild(layer);
  EXPECT_EQ(layer->getContentSize(), eng::Size(1000, 500));
  EXPECT_EQ(layer->getBoundingBox(), eng::Rect(0, 0, 1000, 500));
  EXPECT_EQ(layer->getScene(), s.get());
  EXPECT_EQ(eng::LayerColor::create({1, 2, 3, 4})->getContentSize(), eng::Size(1000, 500));
}

}  // namespace
