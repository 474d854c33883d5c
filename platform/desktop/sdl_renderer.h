/// @file sdl_renderer.h The desktop renderer: SDL_Renderer geometry with straight alpha,
/// PNG and JPEG pictures streamed into their textures (others through SDL_image) and texts
/// through SDL_ttf.
#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "desktop/sdl_text.h"
#include "eng/renderer.h"

namespace eng::desktop {

class PictureRows;

class SdlRenderer : public Renderer {
 public:
  /// Draws with renderer, which the caller keeps alive longer than this object.
  explicit SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlRenderer() override = default;

  TexturePtr loadTexture(const std::string& fullPath) override;
  TexturePtr renderText(const std::string& text, const TextStyle& style) override;
  void beginFrame(int widthPixels, int heightPixels) override;
  void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                     const int* indices, int indexCount, BlendMode blend) override;
  void endFrame() override {}

  SDL_Renderer* sdl() const { return renderer_; }
  /// A texture from a surface (which the caller still frees): linear filtering, blended.
  TexturePtr textureFromSurface(SDL_Surface* surface);

 private:
  /// The decoded picture in the format its texture will have (the decoded one is freed), or
  /// decoded itself when it is already in it or cannot be converted.
  SDL_Surface* inTextureFormat(SDL_Surface* decoded);
  /// The renderer takes 8-bit RGBA textures as they are (asked once).
  bool takesRgbaRows();
  /// A texture filled band by band from rows; nullptr (logged) when the file is damaged.
  TexturePtr streamTexture(PictureRows& rows, const std::string& fullPath);

  SDL_Renderer* renderer_;
  int takesRgba_ = -1;  // unknown until asked
  // Textures check this before destroying themselves (see sdl_texture.h).
  std::shared_ptr<void> alive_ = std::make_shared<int>(0);
  SdlTextRasterizer text_;
  std::vector<SDL_Vertex> scratch_;
};

/// The SDL blend mode of an engine blend mode.
SDL_BlendMode sdlBlendMode(BlendMode blend);

}  // namespace eng::desktop
