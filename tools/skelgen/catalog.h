/// @file catalog.h Which atlas holds which skeletons, and the whole generation: build, paint,
/// write spine/<name>.json, .atlas and .png.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "cast/cast.h"
#include "core/atlas_render.h"
#include "core/model.h"

namespace skelgen {

struct Generated {
  AtlasDef atlas;
  RenderedAtlas page;
};

/// Names of every atlas, in generation order.
std::vector<std::string> atlasNames();
/// Builds one atlas and its skeletons (not painted).
AtlasDef buildAtlas(const std::string& name, const CastOptions& opt);
Generated generate(const std::string& name, const CastOptions& opt);
/// Writes the page, the atlas text and every skeleton of `g` into `spineDir`.
void writeGenerated(const Generated& g, const std::filesystem::path& spineDir);
/// The first level icon's centre from a world-map table, if the file is readable and the
/// icon on the screen (otherwise `opt` keeps its default).
void readLevelOne(const std::filesystem::path& mapsTable, CastOptions& opt);

}  // namespace skelgen
