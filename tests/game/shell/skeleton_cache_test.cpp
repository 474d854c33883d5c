// The skeleton cache: one parsed skeleton per record, shared by every node built from it.
#include "shell/skeleton_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "eng/content_hash.h"
#include "eng/engine.h"
#include "eng/files.h"
#include "eng/skeleton/skeleton_animation.h"
#include "eng/skeleton/skeleton_binary.h"
#include "shell/control_data.h"
#include "shell/skeleton_sources.h"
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

// The same skeleton with one more animation, to tell which folder a skeleton came from.
std::string skeletonWithDie() {
  std::string json = kSkeletonJson;
  json.insert(json.rfind('}', json.rfind('}') - 1),
              R"(, "die": {"bones": {"root": {"rotate": [{"time": 0, "value": 0}]}}})");
  return json;
}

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

// Where a skeleton's files were found is remembered, but only for the file access and search
// paths it was found with: a folder put in front of the others is seen at once.
TEST_F(SkeletonCacheTest, SharedDataFollowsTheSearchPaths) {
  const std::string json = "spine/zombie.json", atlas = "spine/group_zombies.atlas";
  const auto first = SkeletonCache::sharedData(json, atlas);
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(first->findAnimation("die"), nullptr);

  const std::filesystem::path front = dir_.string() + "-front";
  std::filesystem::create_directories(front / "spine");
  std::ofstream(front / json) << skeletonWithDie();
  std::ofstream(front / atlas) << kAtlas;
  auto& engine = runner().engine();
  engine.files().setSearchPaths({front.string(), dir_.string()});
  const auto inFront = SkeletonCache::sharedData(json, atlas);
  ASSERT_NE(inFront, nullptr);
  EXPECT_NE(inFront->findAnimation("die"), nullptr);
  EXPECT_EQ(SkeletonCache::sharedData(json, atlas), inFront);

  engine.files().setSearchPaths({dir_.string()});
  EXPECT_EQ(SkeletonCache::sharedData(json, atlas), first);

  // Another file access with the same search paths may still find other files.
  class FrontOnly : public eng::FileUtils {
   public:
    explicit FrontOnly(std::filesystem::path dir) : dir_(std::move(dir)) {}
    std::string fullPathForFilename(const std::string& name) const override {
      return std::filesystem::exists(dir_ / name) ? (dir_ / name).string() : "";
    }

   private:
    std::filesystem::path dir_;
  };
  auto files = std::make_unique<FrontOnly>(front);
  files->setSearchPaths({dir_.string()});
  engine.setFiles(std::move(files));
  EXPECT_EQ(SkeletonCache::sharedData(json, atlas), inFront);
  std::filesystem::remove_all(front);
}

// A tool that parses records on first use builds the same nodes, reading only the records it
// builds from.
TEST_F(SkeletonCacheTest, RecordsParsedOnFirstUseGiveTheSameNodes) {
  SkeletonCache::parseRecordsOnFirstUse(true);
  struct Restore {
    ~Restore() { SkeletonCache::parseRecordsOnFirstUse(false); }
  } restore;
  const int zombie = SkeletonCache::recordOfZombie(0);
  EXPECT_TRUE(SkeletonCache::cacheRecord(zombie));
  EXPECT_TRUE(SkeletonCache::cacheRecord(SkeletonCache::recordOfZombie(14)));  // files missing
  EXPECT_EQ(ControlData::skeleRendererCache.count("zombie"), 0u);

  auto a = SkeletonCache::createZombie(0, 1, false);
  ASSERT_TRUE(a->isValid());
  EXPECT_EQ(a->getAnimationName(), "attack");
  ASSERT_NE(ControlData::skeleRendererCache.at("zombie"), nullptr);
  EXPECT_EQ(a->getSkeletonData().get(),
            ControlData::skeleRendererCache.at("zombie")->getSkeletonData().get());
  EXPECT_FALSE(SkeletonCache::cacheRecord(zombie));
  EXPECT_EQ(SkeletonCache::createZombie(0, 0, true)->getSkeletonData(), a->getSkeletonData());

  EXPECT_FALSE(SkeletonCache::createZombie(14, 0, true)->isValid());
  EXPECT_EQ(ControlData::skeleRendererCache.at("zombie_16"), nullptr);
  // Never asked for: never parsed, no node.
  EXPECT_FALSE(SkeletonCache::createZombie(1, 0, true)->isValid());
}

// The build records each JSON file it wrote a binary form from. A file found as recorded is
// taken from its form without being read; one changed since is read, even beside a stale form.
TEST_F(SkeletonCacheTest, ARecordedJsonFileIsTakenFromItsBinaryFormUntilItChanges) {
  const std::string json = "spine/zombie.json", atlas = "spine/group_zombies.atlas";
  const std::filesystem::path jsonPath = dir_ / json;
  {
    auto parsedAtlas = eng::Atlas::parse(kAtlas, "spine/");
    const auto data = eng::SkeletonData::parse(kSkeletonJson, parsedAtlas, 1.0f);
    ASSERT_NE(data, nullptr);
    const eng::SkeletonSources made{eng::contentHash(kSkeletonJson), parsedAtlas->textHash(), 1};
    std::ofstream(dir_ / eng::skeletonBinaryName(json), std::ios::binary)
        << eng::encodeSkeletonBinary(*data, made);
    const auto stamp = shell::stampOf(jsonPath.string());
    ASSERT_TRUE(stamp.has_value());
    std::ofstream(dir_ / shell::kSkeletonSourcesFile)
        << shell::formatSkeletonSources({{json, *stamp, made.jsonHash}});
  }
  // Same size, same time, other bytes: not read, so the form's data comes back.
  const auto time = std::filesystem::last_write_time(jsonPath);
  std::ofstream(jsonPath) << std::string(std::string(kSkeletonJson).size(), ' ');
  std::filesystem::last_write_time(jsonPath, time);
  const auto fromForm = SkeletonCache::sharedData(json, atlas);
  ASSERT_NE(fromForm, nullptr);
  EXPECT_NE(fromForm->findAnimation("move"), nullptr);

  // Edited afterwards: the record no longer matches and the new JSON is parsed.
  SkeletonCache::reset();
  std::ofstream(jsonPath) << skeletonWithDie();
  std::filesystem::last_write_time(jsonPath, time + std::chrono::seconds(1));
  const auto edited = SkeletonCache::sharedData(json, atlas);
  ASSERT_NE(edited, nullptr);
  EXPECT_NE(edited->findAnimation("die"), nullptr);
}

}  // namespace
