/// @file map_fixture.h The game fixture with the world map open: the first-start loading runs
/// to the map with the store as the test filled it, the map's staged loading finishes, and the
/// test touches the map and presses its buttons with real taps at their places on screen. The
/// guide's and the unlock's skeletons come from tests/data/spine, so their animation names can
/// be read back.
#pragma once

#include <string>

#include "scenes/map/scene_maps.h"
#include "support/game_fixture.h"
#include "support/recording_host.h"

class MapFixture : public GameFixture {
 protected:
  /// Launches with the store as set and runs the map's staged loading to its end.
  SceneMaps& openMap();
  /// A new map scene, as the loading scene or the shop opens it, loaded to the end.
  SceneMaps& reopenMap();
  /// Runs frames until the map's nine loading steps are done.
  void finishLoading();
  /// The running map; fails the test when another scene runs.
  SceneMaps& map();

  /// Taps the centre of a node or button as it is on screen now.
  void tapNode(const eng::Node& node);
  void tapButton(const eng::MenuItem& item);
  /// The play button of the level-choice panel.
  eng::MenuItem* playButton();
  /// Runs the map's step n times (0.1 s each).
  void mapSteps(int n);
  /// Hides "maps/maps.txt" from the game's file access (set before openMap).
  void hideMapsFile();

  eng::ManualWallClock& clock() { return *runner().manualClock(); }
  static std::string text(const eng::Label* label) { return label ? label->getString() : ""; }
  static std::string picture(const eng::Sprite* sprite) {
    return sprite ? sprite->getFileName() : "";
  }

  RecordingHost host;

 private:
  bool hideMaps_ = false;
};
