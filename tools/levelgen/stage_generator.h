/// @file stage_generator.h The defence stages: one deterministic recipe for stages 1..300, each
/// a little harder than the one before.
#pragma once

#include "wave_script.h"

namespace levelgen {

constexpr int kStageCount = 300;

/// Stage numbers start at 1.
WaveScript generateStage(int stage);

}  // namespace levelgen
