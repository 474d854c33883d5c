/// @file texture_cache.h Pictures by asset name. Sprites keep their texture alive, so removing a
/// texture from the cache never breaks what is on screen; the next load takes back a removed
/// picture that is still held somewhere (so no picture is ever in memory twice) and reads the
/// file again otherwise.
#pragma once

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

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
  /// Drops every picture that nothing but the cache holds (no sprite, atlas or other owner),
  /// except those named in keep; what is still shown stays. How many were dropped.
  std::size_t removeUnusedTextures(const std::vector<std::string>& keep);
  void removeAllTextures();
  std::size_t size() const { return textures_.size(); }
  void setRenderer(Renderer& r) { renderer_ = &r; }

 private:
  Renderer* renderer_;
  const FileUtils* files_;
  std::unordered_map<std::string, TexturePtr> textures_;
  std::unordered_map<std::string, std::weak_ptr<Texture>> removed_;
  std::set<std::string> reportedMissing_;
};

}  // namespace eng
