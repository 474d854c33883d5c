/// @file map_player.h The world map driven as a hurried player drives it, for programs that play
/// the whole game on the headless back end (the benches): waiting for the map, answering its
/// dialogs, choosing a level, and the shortcuts such a program takes inside the battle.
#pragma once

#include "headless/headless_runner.h"

class ScenePlay;

namespace harness {

/// How many levels the map offers.
int mapLevelCount();
/// Whether the world map is the running scene.
bool isMapRunning(eng::headless::HeadlessRunner& runner);
/// Steps up to `frames` frames until the world map runs; false when it never came.
bool waitForMap(eng::headless::HeadlessRunner& runner, int frames);
/// Whether the map's menu is ready; when it is not, answers the open dialog on the next frame
/// (no rating, the daily reward claimed, the ending story closed, the rest declined).
bool mapMenuReady(eng::headless::HeadlessRunner& runner);
/// On the next frame: chooses the level on the map and presses play.
void playFromMap(eng::headless::HeadlessRunner& runner, int level);
/// Opens a campaign battle the way the map does (tutorial seen) and runs its staged set-up;
/// the battle, or nullptr when it never came.
ScenePlay* openBattleAsMap(eng::headless::HeadlessRunner& runner, int level);
/// On the next frame: brings the zombies' gate down at once (the battle is won).
void bringGateDown(eng::headless::HeadlessRunner& runner);
/// On the next frame: claims the victory reward through its button's handler.
void claimReward(eng::headless::HeadlessRunner& runner);

}  // namespace harness
