/// @file writer.h The files the runtime reads: skeleton JSON (keys in a fixed order, numbers
/// rounded, defaults left out) and atlas text for one page.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "core/atlas_render.h"
#include "core/model.h"

namespace skelgen {

nlohmann::ordered_json skeletonJson(const SkeletonDef& sk);
std::string skeletonText(const SkeletonDef& sk);
std::string atlasText(const AtlasDef& atlas, const RenderedAtlas& page);

}  // namespace skelgen
