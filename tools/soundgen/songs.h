/// @file songs.h The two music loops, composed in code.
#pragma once

#include "loop_mix.h"
#include "pcm.h"

namespace soundgen {

/// Calm theme of the world map: 90 bpm, 12 bars of A minor (32 s).
LoopTiming menuTiming();
Stereo renderMenuTheme();

/// Driving battle theme: 150 bpm, 20 bars of E minor (32 s).
LoopTiming battleTiming();
Stereo renderBattleTheme();

}  // namespace soundgen
