/// @file skeleton_catalogue.h Every skeleton the game shows, with the atlas it is read with and
/// the skins and animations the game asks of it. Built from the game's own name tables, plus the
/// skeletons that scenes load straight from their files. The gallery walks it, and the content
/// check holds the generated files to it.
#pragma once

#include <string>
#include <vector>

namespace gallery {

struct SkeletonEntry {
  std::string json;
  std::string atlas;
  std::vector<std::string> skins;       ///< every skin the game sets, in first-use order
  std::vector<std::string> animations;  ///< every animation the game plays, in first-use order
  /// Drawn about the screen's centre (banners, effects, the guide's hand) rather than standing
  /// on the ground.
  bool centred = false;
};

/// One entry per (skeleton file, atlas) pair, in the order the game first names them.
const std::vector<SkeletonEntry>& skeletonCatalogue();

/// The entry of a skeleton file, or nullptr.
const SkeletonEntry* findSkeleton(const std::string& json);

}  // namespace gallery
