/// @file atlas.h Texture atlases in the common text format of skeletal-animation editors:
/// a page line naming the picture, page settings ("size: w,h", "format:", "filter:",
/// "repeat:"), then regions: a name line followed by indented "key: value" lines
/// ("bounds: x,y,w,h" or "xy: x,y" + "size: w,h"; optional "rotate:", "orig:", "offset:",
/// "index:"). A blank line starts a new page. The page pictures load through the texture cache.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "eng/renderer.h"

namespace eng {

class FileUtils;
class TextureCache;

struct AtlasPage {
  std::string file;  // asset name of the page picture (relative to the atlas's folder)
  int width = 0, height = 0;
  /// The picture, when the atlas holds it itself (one given its pictures by hand).
  TexturePtr texture;
  /// An atlas read through the texture cache holds no picture: each skeleton drawn from it
  /// takes the page from the cache and keeps it while it lives. Skeleton data kept for the
  /// whole process then keeps no picture that no scene shows.
  bool fromCache = false;
};

struct AtlasRegion {
  std::string name;
  int page = 0;
  int x = 0, y = 0, width = 0, height = 0;  // in the page, pixels, origin top-left
  // Stored turned 90 degrees clockwise; width and height stay the picture's size as drawn, so
  // the region fills height x width pixels of the page.
  bool rotated = false;
  int originalWidth = 0, originalHeight = 0;
  int offsetX = 0, offsetY = 0;
};

class Atlas {
 public:
  /// Parses atlas text; page pictures are named relative to dir ("spine/"). Never throws;
  /// malformed lines are skipped.
  static std::shared_ptr<Atlas> parse(const std::string& text, const std::string& dir);
  /// Reads and parses an atlas asset and loads its pages into the texture cache (the atlas
  /// itself then holds them by name only, see AtlasPage); nullptr if the file is missing or
  /// holds no region.
  static std::shared_ptr<Atlas> load(const std::string& name, const FileUtils& files,
                                     TextureCache* textures);
  const AtlasRegion* findRegion(const std::string& name) const;
  const std::vector<AtlasPage>& pages() const { return pages_; }
  std::vector<AtlasPage>& pages() { return pages_; }
  const std::vector<AtlasRegion>& regions() const { return regions_; }
  /// contentHash of the text it was parsed from.
  std::uint64_t textHash() const { return textHash_; }

 private:
  std::vector<AtlasPage> pages_;
  std::vector<AtlasRegion> regions_;
  std::map<std::string, std::size_t> byName_;
  std::uint64_t textHash_ = 0;
};

}  // namespace eng
