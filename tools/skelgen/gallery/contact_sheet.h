/// @file contact_sheet.h Gallery pictures for looking at the cast: every skeleton in several
/// frames of each animation, labelled, and line-ups of the zombies and soldiers side by side;
/// each sheet also written through a deuteranopia simulation.
#pragma once

#include <filesystem>
#include <vector>

#include "core/atlas_render.h"
#include "core/model.h"

namespace skelgen {

struct RenderedSet {
  const AtlasDef* atlas;
  const RenderedAtlas* page;
};

void writeContactSheets(const std::vector<RenderedSet>& sets, const std::filesystem::path& dir);

}  // namespace skelgen
