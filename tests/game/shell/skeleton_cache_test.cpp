// The skeleton cache: one parsed skeleton per record, shared by every node built from it.
#include "shell/skeleton_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "eng/skeleton/skeleton_animation.h"
#include "shell/control_data.h"
#include "support/game_fixture.h"

namespace {

// A one-bone skeleton with the zombie animation names, enough to tell poses apart.
constexpr const char* kSkeletonJson = R"({
  "skeleton": {"width": 40, "height": 80},
  "bones": [{"name": "root"}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
  "skins": [{"name": "default", "attachments": {"body": {"body": {
      "type": "region", "path": "body", "width": 40, "height": 80}}}}],
  "animations": {
    "move": {"bones": {"root": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]}}},
    "attack": {"bones": {"root": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 45}]}}}
  }
})";

constexpr const char* kAtlas =
    "group_zombies.png\nsize: 64,128\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
    "body\n  rotate: false\n  xy: 0, 0\n  size: 40, 80\n  orig: 40, 80\n  offset: 0, 0\n"
    "  index: -1\n";

class SkeletonCacheTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    dir_ = std::filesystem::temp_directory_path() /
           ("tv_skeleton_cache_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "spine");
    std::ofstream(dir_ / "spine/zombie.json") << kSkeletonJson;
    std::ofstream(dir_ / "spine/group_zombies.atlas") << kAtlas;
    // Only this folder: the other records' files are missing.
    runner().engine().files().setSearchPaths({dir_.string()});
  }
  void TearDown() override {
    GameFixture::TearDown();
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;
};

TEST_F(SkeletonCacheTest, NodesOfOneKindShareDataButNotPose) {
  ASSERT_TRUE(SkeletonCache::cacheRecord(SkeletonCache::recordOfZombie(0)));
  auto a = SkeletonCache::createZombie(0, 0, true);
  auto b = SkeletonCache::createZombie(0, 0, true);
  ASSERT_TRUE(a->isValid());
  EXPECT_EQ(a->getSkeletonData().get(), b->getSkeletonData().get());
  EXPECT_EQ(a->getSkeletonData().get(),
            ControlData::skeleRendererCache.at("zombie")->getSkeletonData().get());
  EXPECT_EQ(a->getAnimationName(), "move");

  a->setAnimation(0, "attack", false);
  EXPECT_EQ(a->getAnimationName(), "attack");
  EXPECT_EQ(b->getAnimationName(), "move");
  EXPECT_TRUE(b->isLooping());
}

TEST_F(SkeletonCacheTest, ACachedRecordIsNeverLoadedTwice) {
  const int record = SkeletonCache::recordOfZombie(0);
  ASSERT_TRUE(SkeletonCache::cacheRecord(record));
  const auto* first = ControlData::skeleRendererCache.at("zombie").get();
  EXPECT_FALSE(SkeletonCache::cacheRecord(record));
  EXPECT_EQ(ControlData::skeleRendererCache.at("zombie").get(), first);
  EXPECT_EQ(ControlData::skeleRendererCache.size(), 1u);
}

TEST_F(SkeletonCacheTest, MissingFilesLeaveAnEmptyEntryAndAnEmptyNode) {
  const int record = SkeletonCache::recordOfZombie(14);
  EXPECT_EQ(record, 20);
  EXPECT_EQ(SkeletonCache::skeletonFile(record), "spine/zombie_16.json");
  EXPECT_EQ(SkeletonCache::atlasFile(record), "spine/zombie_15.atlas");
  SkeletonCache::cacheRecord(record);
  ASSERT_EQ(ControlData::skeleRendererCache.count("zombie_16"), 1u);
  EXPECT_EQ(ControlData::skeleRendererCache.at("zombie_16"), nullptr);
  auto node = SkeletonCache::createZombie(14, 1, true);
  ASSERT_NE(node, nullptr);
  EXPECT_FALSE(node->isValid());
  // Kinds outside the tables build an empty node too, never an out-of-range read.
  EXPECT_FALSE(SkeletonCache::createZombie(15, 0, true)->isValid());
  EXPECT_FALSE(SkeletonCache::createRobot(-1, 0, true)->isValid());
  EXPECT_FALSE(SkeletonCache::createRobot(0, 4, true)->isValid());
}

// The exploding boss and the end banners are not records: each is still parsed once for the
// process, not once per battle scene.
TEST_F(SkeletonCacheTest, SkeletonsOutsideTheRecordsAreParsedOncePerProcess) {
  const auto first = SkeletonCache::sharedData("spine/zombie.json", "spine/group_zombies.atlas");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(SkeletonCache::sharedData("spine/zombie.json", "spine/group_zombies.atlas"), first);
  // A missing file gives no data (and a node that draws nothing).
  EXPECT_EQ(SkeletonCache::sharedData("spine/zombie_15_bomb.json", "spine/group_zombies.atlas"),
            nullptr);
  SkeletonCache::reset();  // a fresh process
  const auto again = SkeletonCache::sharedData("spine/zombie.json", "spine/group_zombies.atlas");
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, first);
}

}  // namespace
