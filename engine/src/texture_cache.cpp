/// @file texture_cache.cpp Pictures by asset name. A picture that cannot be read is not cached
/// (it is tried again next time) but reported only once.
#include "eng/texture_cache.h"

#include "eng/files.h"
#include "eng/log.h"

namespace eng {

TexturePtr TextureCache::addImage(const std::string& name) {
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  const std::string full = files_->fullPathForFilename(name);
  TexturePtr texture = full.empty() ? nullptr : renderer_->loadTexture(full);
  if (!texture) {
    if (reportedMissing_.insert(name).second) log("texture", "cannot load picture '" + name + "'");
    return nullptr;
  }
  textures_[name] = texture;
  return texture;
}

TexturePtr TextureCache::getTextureForKey(const std::string& name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeTextureForKey(const std::string& name) {
  textures_.erase(name);
}

void TextureCache::removeAllTextures() {
  textures_.clear();
}

}  // namespace eng
