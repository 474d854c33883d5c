/// @file texture_cache.h Pictures by asset name. Sprites keep their texture alive, so removing a
/// texture from the cache never breaks what is on screen; the next load reads the file again.
#pragma once

#include <set>
#include <string>
#include <unordered_map>

#include "eng/renderer.h"

namespace eng {

class FileUtils;

class TextureCache {
 public:
  TextureCache(Renderer& renderer, const FileUtils& files) : renderer_(&renderer), files_(&files) {}
  /// Loads (or returns the cached) picture; nullptr when it cannot be read (logged once per name).
  TexturePtr addImage(const std::string& name);
  TexturePtr getTextureForKey(const std::string& name) const;
  void removeTextureForKey(const std::string& name);
  void removeAllTextures();
  std::size_t size() const { return textures_.size(); }
  void setRenderer(Renderer& r) { renderer_ = &r; }

 private:
  Renderer* renderer_;
  const FileUtils* files_;
  std::unordered_map<std::string, TexturePtr> textures_;
  std::set<std::string> reportedMissing_;
};

}  // namespace eng
