/// @file sdl_renderer.cpp
#include "desktop/sdl_renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>

#include "desktop/picture_rows.h"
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

bool SdlRenderer::takesRgbaRows() {
  if (takesRgba_ < 0) {
    SDL_RendererInfo info;
    takesRgba_ = 0;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
      for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
        if (info.texture_formats[i] == SDL_PIXELFORMAT_RGBA32) takesRgba_ = 1;
      }
    }
  }
  return takesRgba_ == 1;
}

TexturePtr SdlRenderer::streamTexture(PictureRows& rows, const std::string& fullPath) {
  const int w = rows.width(), h = rows.height();
  SDL_Texture* t =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  if (t == nullptr) {
    logf("desktop", "cannot make a texture for '%s': %s", fullPath.c_str(), SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  auto texture = std::make_shared<SdlTexture>(t, w, h, alive_);
  // Bands of about 128 KiB: the decoder's rows go straight on to the driver's copy.
  const int pitch = w * 4;
  const int bandRows = std::max(1, (128 * 1024) / pitch);
  std::vector<std::uint8_t> band(static_cast<std::size_t>(pitch) *
                                 static_cast<std::size_t>(bandRows));
  while (rows.rowsRead() < h) {
    const int y = rows.rowsRead();
    const int n = rows.read(band.data(), bandRows);
    const SDL_Rect area{0, y, w, n};
    if (n <= 0 || SDL_UpdateTexture(t, &area, band.data(), pitch) != 0) {
      logf("desktop", "cannot read picture '%s': damaged at row %d", fullPath.c_str(), y);
      return nullptr;
    }
  }
  return texture;
}

TexturePtr SdlRenderer::loadTexture(const std::string& fullPath) {
  if (takesRgbaRows()) {
    if (const std::unique_ptr<PictureRows> rows = PictureRows::open(fullPath))
      return streamTexture(*rows, fullPath);
  }
  // Other pictures are decoded whole, as a surface first so the picture keeps its own alpha,
  // not premultiplied.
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
