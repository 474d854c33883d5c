/// @file sdl_texture.h A picture held by the SDL renderer. Textures may outlive their renderer
/// (a cache that lives for the whole process): they then let go without touching SDL.
#pragma once

#include <SDL.h>

#include <memory>

#include "eng/renderer.h"

namespace eng::desktop {

class SdlTexture : public Texture {
 public:
  /// Takes ownership of texture; rendererAlive turns false when the renderer is destroyed.
  SdlTexture(SDL_Texture* texture, int w, int h, std::weak_ptr<void> rendererAlive)
      : Texture(w, h), texture_(texture), alive_(std::move(rendererAlive)) {}
  ~SdlTexture() override {
    if (!alive_.expired()) SDL_DestroyTexture(texture_);
  }
  SdlTexture(const SdlTexture&) = delete;
  SdlTexture& operator=(const SdlTexture&) = delete;

  SDL_Texture* sdl() const { return texture_; }

 private:
  SDL_Texture* texture_;
  std::weak_ptr<void> alive_;
};

}  // namespace eng::desktop
