// The loading scene's sequences, counted in calls of its per-frame step (one per frame).
#include "scenes/load/scene_load.h"

#include <gtest/gtest.h>

#include "audio/control_audio.h"
#include "battle/scene_play.h"
#include "eng/director.h"
#include "eng/skeleton/skeleton_animation.h"
#include "scenes/map/scene_maps.h"
#include "shell/control_data.h"
#include "support/game_fixture.h"

namespace {

class SceneLoadTest : public GameFixture {
 protected:
  /// The running loading scene's state, -1 when another scene runs.
  int loadState() {
    const SceneLoad* load = layer<SceneLoad>();
    return load ? load->varLoadState : -1;
  }
  /// Opens a loading scene the way the map and the battle do: from inside a frame.
  void openLoading(bool clearMaps) {
    inNextFrame([clearMaps] {
      SceneLoad::isClearMaps = clearMaps;
      eng::Director::getInstance()->replaceScene(SceneLoad::createScene());
    });
  }
};

TEST_F(SceneLoadTest, FirstStartReadsSavedValuesInCall21AndOpensTheMapInCall61) {
  store().setIntegerForKey("z", 777);
  store().setFloatForKey("d", 12.5f);
  store().setBoolForKey("a", false);
  store().setIntegerForKey("c0", 35);
  launch();
  ASSERT_NE(layer<SceneLoad>(), nullptr);
  runner().step(19);  // 18 sounds and the frame that ends the list
  EXPECT_EQ(loadState(), SceneLoad::STATE_DATA);
  runner().step(1);
  EXPECT_EQ(ControlData::arrRobotDamage[0], 39);
  EXPECT_EQ(ControlData::varMoneyGame, 200);
  runner().step(1);
  EXPECT_EQ(ControlData::varMoneyGame, 777);
  EXPECT_EQ(ControlData::timeShowAdd, 12.5f);
  EXPECT_TRUE(ControlAudio::isMusic);
  runner().step(1);
  EXPECT_FALSE(ControlAudio::isMusic);
  EXPECT_EQ(stepUntil<SceneMaps>(), 61 - 22);
  EXPECT_FALSE(SceneLoad::isStartFirst);
  EXPECT_EQ(ControlData::skeleRendererCache.size(), 24u);
}

TEST_F(SceneLoadTest, FirstStartPreloadsMusicThenEverySound) {
  pretendEveryFileExists();
  launch();
  const auto& calls = runner().audioCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].name, "bgm_gp.mp3");
  EXPECT_EQ(calls[1].name, "bgm_menu.mp3");
  runner().step(19);
  EXPECT_EQ(runner().audio().count("preloadEffect"), 18);
  EXPECT_EQ(runner().audio().count("preloadEffect", "call_soldier.mp3"), 1);
}

TEST_F(SceneLoadTest, CachedRecordsCostAFrameEachAndAreNotReplaced) {
  std::map<std::string, eng::SkeletonRenderer*> before;
  for (int r = 0; r < ControlData::NUM_SPINE_RECORD; ++r) {
    const std::string name = ControlData::arrFileSpineRender[static_cast<std::size_t>(r * 3)];
    auto renderer = eng::SkeletonRenderer::createWithData(nullptr);
    before[name] = renderer.get();
    ControlData::skeleRendererCache[name] = std::move(renderer);
  }
  launch();
  EXPECT_EQ(stepUntil<SceneMaps>(), 61);
  ASSERT_EQ(ControlData::skeleRendererCache.size(), 24u);
  for (const auto& [name, renderer] : ControlData::skeleRendererCache) {
    EXPECT_EQ(renderer.get(), before[name]) << name;
  }
}

TEST_F(SceneLoadTest, TouchesAndBackKeyChangeNothing) {
  launch();
  for (int i = 0; i < 30; ++i) {
    runner().platform().tap(640, 384);
    runner().platform().backKey();
    runner().step(1);
  }
  EXPECT_NE(layer<SceneLoad>(), nullptr);
  EXPECT_EQ(stepUntil<SceneMaps>(), 61 - 30);
}

TEST_F(SceneLoadTest, MapToBattleTakes57CallsAndTouchesNoSavedState) {
  launchToMaps();
  const auto cache = ControlData::skeleRendererCache;
  store().setIntegerForKey("z", 999);
  store().setBoolForKey("a", false);
  runner().clearAudioCalls();
  openLoading(true);
  EXPECT_EQ(loadState(), SceneLoad::STATE_DROP_MAPS);
  EXPECT_EQ(stepUntil<ScenePlay>(), 57);
  EXPECT_EQ(ControlData::varMoneyGame, 200);
  EXPECT_TRUE(ControlAudio::isMusic);
  EXPECT_TRUE(runner().audioCalls().empty());
  EXPECT_EQ(ControlData::skeleRendererCache, cache);
}

TEST_F(SceneLoadTest, BattleToMapTakes58Calls) {
  launchToMaps();
  openLoading(true);
  ASSERT_GT(stepUntil<ScenePlay>(), 0);
  openLoading(false);
  EXPECT_EQ(loadState(), SceneLoad::STATE_DROP_PLAY);
  EXPECT_EQ(stepUntil<SceneMaps>(), 58);
}

}  // namespace

namespace pictures {

class SceneLoadPicturesTest : public SceneLoadTest {
 protected:
  bool cached(const char* name) {
    return eng::Engine::get().textures().getTextureForKey(name) != nullptr;
  }
};

TEST_F(SceneLoadPicturesTest, PicturesOnlyTheBattleUsedAreReleasedOnTheWayBackToTheMap) {
  launchToMaps();
  openLoading(true);
  ASSERT_GT(stepUntil<ScenePlay>(), 0);
  runner().step(40);  // the battle's staged set-up
  // Loaded by the battle as it built its purchase bar, not from a loading list.
  ASSERT_TRUE(cached("play/ig1.png"));
  const std::size_t inBattle = eng::Engine::get().textures().size();
  const std::weak_ptr<eng::Texture> zombiesPage =
      eng::Engine::get().textures().getTextureForKey("spine/group_zombies.png");
  ASSERT_FALSE(zombiesPage.expired());
  openLoading(false);
  ASSERT_GT(stepUntil<SceneMaps>(), 0);
  EXPECT_FALSE(cached("play/ig1.png"));
  EXPECT_TRUE(cached("spine/group_soldiers.png"));  // shared by every scene
  EXPECT_TRUE(cached("map.jpg"));                   // the map's own list
  // The skeleton cache keeps its skeletons for the process, but not the pages of those the
  // map does not show.
  EXPECT_TRUE(zombiesPage.expired());
  ASSERT_TRUE(ControlData::skeleRendererCache.at("zombie"));
  // The next battle has them again, each once.
  openLoading(true);
  ASSERT_GT(stepUntil<ScenePlay>(), 0);
  runner().step(40);
  EXPECT_EQ(eng::Engine::get().textures().size(), inBattle);
  EXPECT_TRUE(cached("spine/group_zombies.png"));
}

TEST_F(SceneLoadPicturesTest, TheLoadingPictureAndTheTutorialGuideStayOnlyWhileShown) {
  store().setIntegerForKey("x", 5);  // past the first-run tutorials
  launchToMaps();
  EXPECT_FALSE(cached("hp.jpg"));
  openLoading(true);
  runner().step(2);
  EXPECT_TRUE(cached("hp.jpg"));  // the loading scene shows it
  ASSERT_GT(stepUntil<ScenePlay>(), 0);
  runner().step(40);
  EXPECT_FALSE(cached("hp.jpg"));
  // No tutorial runs any more: its guide's page is not kept for one.
  EXPECT_FALSE(cached("spine/tutorial_hand.png"));
  EXPECT_TRUE(cached("bl_0.png"));  // the other shared first-start pictures stay
  openLoading(false);
  ASSERT_GT(stepUntil<SceneMaps>(), 0);
  EXPECT_FALSE(cached("hp.jpg"));
}

}  // namespace pictures
