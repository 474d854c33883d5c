/// @file battle_opening.h How a replay reaches its battle: the game launches as usual, and as
/// soon as the world map is up the battle is opened the way the map's Play opens it ("h" and
/// "b" are already in the store; the loading scene builds the battle).
#pragma once

namespace eng {
class Director;
}

namespace replay {

/// Frames the game may take to bring up the world map, and then the battle.
inline constexpr int kFramesToMaps = 2000;
inline constexpr int kFramesToBattle = 400;

/// Whether the running scene holds the world map.
bool worldMapRunning(const eng::Director& director);

/// What the map's Play does once the level is chosen: a loading scene that opens the battle.
void openBattleAsTheMapDoes(eng::Director& director);

}  // namespace replay
