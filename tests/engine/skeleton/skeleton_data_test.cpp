// Loading skeletons through the engine's files and textures, and nodes in a running scene.
#include "eng/skeleton/skeleton_data.h"

#include <gtest/gtest.h>

#include "eng/director.h"
#include "eng/skeleton/skeleton_animation.h"
#include "eng/texture_cache.h"
#include "skeleton_files_fixture.h"

namespace {

using eng::SkeletonAnimation;

class SkeletonLoad : public skeltest::SkeletonFiles {
 protected:
  void frames(int n) {
    for (int i = 0; i < n; ++i) director().frame({}, nullptr, nullptr);
  }
};

TEST_F(SkeletonLoad, LoadsFilesWithTheirPicturesAndDrawsUnderTheFileName) {
  const auto node = SkeletonAnimation::createWithJsonFile("spine/parts.json", "spine/parts.atlas");
  ASSERT_TRUE(node->isValid());
  const auto& pages = node->getSkeletonData()->atlas()->pages();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_NE(engine().textures().getTextureForKey(pages[0].file), nullptr);
  node->setPosition(300, 200);
  scene().addChild(node);

  std::size_t skeletons = 0;
  for (const eng::DrawRecord& r : draw()) {
    if (r.kind != "skeleton") continue;
    ++skeletons;
    EXPECT_EQ(r.name, "spine/parts.json");
    EXPECT_EQ(r.position, (eng::Vec2{300, 200}));
    EXPECT_GT(r.bounds.size.width, 0);
  }
  EXPECT_EQ(skeletons, 1u);
}

TEST_F(SkeletonLoad, OnlyNodesDrawnKeepTheirPagesSharedDataKeepsNone) {
  const auto data = eng::SkeletonData::load("spine/parts.json", "spine/parts.atlas", 1.0f);
  ASSERT_NE(data, nullptr);
  eng::TextureCache& cache = engine().textures();
  std::weak_ptr<eng::Texture> page = cache.getTextureForKey("spine/parts.png");
  ASSERT_FALSE(page.expired());
  auto node = SkeletonAnimation::createWithData(data);
  scene().addChild(node);
  draw();
  cache.removeTextureForKey("spine/parts.png");
  EXPECT_FALSE(page.expired());  // the node on screen keeps what it draws with
  scene().removeChild(node.get());
  node.reset();
  EXPECT_TRUE(page.expired());  // the data alone does not
  // A node drawn later takes the page from the cache again.
  auto later = SkeletonAnimation::createWithData(data);
  scene().addChild(later);
  draw();
  EXPECT_NE(cache.getTextureForKey("spine/parts.png"), nullptr);
}

TEST_F(SkeletonLoad, MissingFilesGiveAnEmptyNodeThatDrawsNothing) {
  skeltest::LogCatcher logs;
  const std::pair<const char*, const char*> cases[] = {{"spine/none.json", "spine/parts.atlas"},
                                                       {"spine/parts.json", "spine/none.atlas"}};
  for (const auto& [json, atlas] : cases) {
    const auto node = SkeletonAnimation::createWithJsonFile(json, atlas);
    EXPECT_FALSE(node->isValid());
    scene().addChild(node);
  }
  for (const eng::DrawRecord& r : draw()) EXPECT_NE(r.kind, "skeleton");
  EXPECT_EQ(logs.lines.size(), 2u);  // one line per failed load
}

TEST_F(SkeletonLoad, AnimatesEveryFrameWhileInTheRunningScene) {
  const auto node = SkeletonAnimation::createWithJsonFile("spine/parts.json", "spine/parts.atlas");
  node->setAnimation(0, "walk", true);
  frames(4);
  EXPECT_FLOAT_EQ(node->getTrackTime(), 0);  // not in the scene yet

  scene().addChild(node);
  frames(10);
  // 40 frames a second: about a quarter of a second has played.
  EXPECT_NEAR(node->getTrackTime(), 0.25f, 0.03f);
  EXPECT_NE(node->getSlotAttachment("hand"), "");

  node->removeFromParent();
  const float left = node->getTrackTime();
  frames(10);
  EXPECT_FLOAT_EQ(node->getTrackTime(), left);
}

}  // namespace
