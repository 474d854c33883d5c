/// @file sdl_renderer.cpp
#include "desktop/sdl_renderer.h"

#include <SDL_image.h>

#include "desktop/sdl_texture.h"
#include "eng/log.h"

namespace eng::desktop {

SDL_BlendMode sdlBlendMode(BlendMode blend) {
  return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

TexturePtr SdlRenderer::textureFromSurface(SDL_Surface* surface) {
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
  if (t == nullptr) {
    logf("desktop", "cannot make a texture: %s", SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return std::make_shared<SdlTexture>(t, surface->w, surface->h, alive_);
}

SDL_Surface* SdlRenderer::inTextureFormat(SDL_Surface* decoded) {
  // The format SDL would choose for the texture: the renderer's first with (or without) alpha.
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) != 0) return decoded;
  const bool alpha = SDL_ISPIXELFORMAT_ALPHA(decoded->format->format);
  for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
    const Uint32 format = info.texture_formats[i];
    if (SDL_ISPIXELFORMAT_FOURCC(format) || SDL_ISPIXELFORMAT_ALPHA(format) != alpha) continue;
    if (format == decoded->format->format) return decoded;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, format, 0);
    if (converted == nullptr) return decoded;
    SDL_FreeSurface(decoded);
    return converted;
  }
  return decoded;
}

TexturePtr SdlRenderer::loadTexture(const std::string& fullPath) {
  // Loaded as a surface first so the picture keeps its own alpha, not premultiplied.
  SDL_Surface* s = IMG_Load(fullPath.c_str());
  if (s == nullptr) {
    logf("desktop", "cannot read picture '%s': %s", fullPath.c_str(), IMG_GetError());
    return nullptr;
  }
  // Converted here, so the decoded picture is freed before the driver takes its copy: SDL would
  // convert it into a second copy and hold both while the texture is made.
  s = inTextureFormat(s);
  TexturePtr t = textureFromSurface(s);
  SDL_FreeSurface(s);
  return t;
}

TexturePtr SdlRenderer::renderText(const std::string& text, const TextStyle& style) {
  SDL_Surface* s = text_.render(text, style);
  if (s == nullptr) return nullptr;
  TexturePtr t = textureFromSurface(s);
  SDL_FreeSurface(s);
  return t;
}

void SdlRenderer::beginFrame(int, int) {
  // The target is the whole window; its size is what the engine was told in the resize event.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

void SdlRenderer::drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount, BlendMode blend) {
  if (vertices == nullptr || vertexCount <= 0 || (indices != nullptr && indexCount < 3)) return;
  const auto* sdlTexture = dynamic_cast<const SdlTexture*>(texture);
  // A picture made by another renderer cannot be drawn here (and must not become a white box).
  if (texture != nullptr && sdlTexture == nullptr) return;
  scratch_.resize(static_cast<std::size_t>(vertexCount));
  for (int i = 0; i < vertexCount; ++i) {
    const Vertex& v = vertices[i];
    scratch_[static_cast<std::size_t>(i)] =
        SDL_Vertex{{v.x, v.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.u, v.v}};
  }
  SDL_Texture* t = sdlTexture != nullptr ? sdlTexture->sdl() : nullptr;
  if (t != nullptr) {
    SDL_SetTextureBlendMode(t, sdlBlendMode(blend));
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, sdlBlendMode(blend));
  }
  // SDL checks every index against vertexCount.
  SDL_RenderGeometry(renderer_, t, scratch_.data(), vertexCount, indices,
                     indices != nullptr ? indexCount : 0);
}

}  // namespace eng::desktop
