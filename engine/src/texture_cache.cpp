/// @file texture_cache.cpp Pictures by asset name. A picture that cannot be read is not cached
/// (it is tried again next time) but reported only once.
#include "eng/texture_cache.h"

#include "eng/files.h"
#include "eng/log.h"

namespace eng {

// Looks a picture up among the strong references in textures_, then among the weak ones in
// removed_, and asks the renderer to load it only when both miss. Removing one name or everything
// moves entries to removed_, so a texture still held elsewhere is found again instead of being
// loaded twice.
TexturePtr TextureCache::addImage(const std::string& name) {
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  if (auto it = removed_.find(name); it != removed_.end()) {
    TexturePtr held = it->second.lock();
    // The weak entry goes either way: a live texture moves back to textures_, an expired one is
    // loaded again below.
    removed_.erase(it);
    if (held) return textures_[name] = held;
  }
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
  const auto it = textures_.find(name);
  if (it == textures_.end()) return;
  removed_[name] = it->second;
  textures_.erase(it);
}

std::size_t TextureCache::removeUnusedTextures(const std::vector<std::string>& keep) {
  const std::set<std::string> kept(keep.begin(), keep.end());
  std::erase_if(removed_, [](const auto& entry) { return entry.second.expired(); });
  // A use count of 1 means the cache holds the last reference, so erasing frees the texture. The
  // result counts these entries, not the expired weak ones pruned above.
  return std::erase_if(textures_, [&](const auto& entry) {
    return entry.second.use_count() == 1 && !kept.contains(entry.first);
  });
}

void TextureCache::removeAllTextures() {
  for (const auto& [name, texture] : textures_) removed_[name] = texture;
  textures_.clear();
}

}  // namespace eng
