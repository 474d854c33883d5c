/// @file map_fixture.cpp Opening the world map and touching it.
#include "support/map_fixture.h"

#include <stdexcept>

#include "eng/director.h"

namespace {

/// The asset search path with the test skeletons in front, optionally without the map table.
class MapFiles : public eng::FileUtils {
 public:
  explicit MapFiles(bool hideMaps) : hideMaps_(hideMaps) {
    setSearchPaths({TV_TEST_DATA_DIR, TV_ASSET_DIR});
  }
  std::string fullPathForFilename(const std::string& name) const override {
    if (hideMaps_ && name == "maps/maps.txt") return "";
    return eng::FileUtils::fullPathForFilename(name);
  }

 private:
  bool hideMaps_;
};

}  // namespace

void MapFixture::hideMapsFile() {
  hideMaps_ = true;
}

SceneMaps& MapFixture::openMap() {
  // Resetting the game's statics detaches every host; this one stays for the test.
  HostRuntime::attach(&host);
  runner().engine().setFiles(std::make_unique<MapFiles>(hideMaps_));
  launchToMaps();
  finishLoading();
  host.calls.clear();
  return map();
}

SceneMaps& MapFixture::reopenMap() {
  inNextFrame([] { eng::Director::getInstance()->replaceScene(SceneMaps::createScene()); });
  finishLoading();
  return map();
}

void MapFixture::finishLoading() {
  for (int i = 0; i < 200 && (!layer<SceneMaps>() || map().countLoad < 9); ++i) runner().step(1);
  EXPECT_GE(map().countLoad, 9);
}

SceneMaps& MapFixture::map() {
  SceneMaps* m = layer<SceneMaps>();
  // gtest reports the exception as a failure of the running test.
  if (!m) throw std::runtime_error("the map is not running");
  return *m;
}

void MapFixture::tapNode(const eng::Node& node) {
  // The map's nodes are children of its layer, which sits at the scene's origin.
  const eng::Rect r = node.getBoundingBox();
  runner().tap(r.minX() + r.size.width / 2, r.minY() + r.size.height / 2);
}

void MapFixture::tapButton(const eng::MenuItem& item) {
  const eng::Rect r = item.worldRect();
  runner().tap(r.minX() + r.size.width / 2, r.minY() + r.size.height / 2);
}

void MapFixture::mapSteps(int n) {
  runner().stepSeconds(SceneMaps::STEP_INTERVAL * n);
}

eng::MenuItem* MapFixture::playButton() {
  eng::LayerColor* panel = map().layerLevelChoose;
  if (!panel) return nullptr;
  for (const eng::NodePtr& child : panel->getChildren()) {
    auto* menu = dynamic_cast<eng::Menu*>(child.get());
    if (menu && !menu->getChildren().empty()) {
      return dynamic_cast<eng::MenuItem*>(menu->getChildren().front().get());
    }
  }
  return nullptr;
}
