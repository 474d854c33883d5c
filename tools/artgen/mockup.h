/// @file mockup.h Screen mock-ups for art review: the pictures of an asset folder placed as
/// the game places them (position, anchor, scale, mirroring, bars, additive blending), with
/// stand-in labels in the game font at the game's positions, sizes and colours, so that one
/// can see whether every frame holds its text and nothing overlaps.
#pragma once

#include <ostream>
#include <string>

namespace artgen {

/// Writes one PNG per screen as outPrefix + "<screen>.png"; returns how many were written.
int writeMockups(const std::string& assetDir, const std::string& outPrefix, std::ostream& log);

}  // namespace artgen
