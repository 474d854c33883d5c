/// @file full_field.h A battle field held full for measuring: every soldier and zombie slot
/// alive and fighting, the castles held up, so a figure is the cost of a crowded field and not
/// of whatever a battle happens to keep up on its own. The units are placed and their hit
/// points set directly; no player could reach this state.
#pragma once

class ScenePlay;

namespace harness {

/// Gives both castles hit points that no measurement runs down.
void holdCastles(ScenePlay& battle);
/// Switches the battle's auto mode off, so only the units placed here take the field.
void stopAutoPlay(ScenePlay& battle);
/// Fills every free slot with soldiers (columns 7..11) and zombies (9..13) fighting on all six
/// rows, each with hit points that outlast the measurement; without the bomb thrower on request.
void fillField(ScenePlay& battle, bool withBombThrower = true);
/// Moves every unit's body clock on by the two frames of a step and poses it, as drawing would.
void poseBodies(ScenePlay& battle);

}  // namespace harness
