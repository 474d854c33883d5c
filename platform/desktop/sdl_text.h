/// @file sdl_text.h Text rasterisation with SDL_ttf: outlined, wrapped and aligned texts as
/// straight-alpha surfaces. Fonts stay open per (file, pixel size, outline).
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

#include "eng/renderer.h"

namespace eng::desktop {

class SdlTextRasterizer {
 public:
  SdlTextRasterizer() = default;
  ~SdlTextRasterizer();
  SdlTextRasterizer(const SdlTextRasterizer&) = delete;
  SdlTextRasterizer& operator=(const SdlTextRasterizer&) = delete;

  /// A new surface the caller frees, or nullptr (empty text, unusable font).
  SDL_Surface* render(const std::string& text, const TextStyle& style);

 private:
  /// nullptr when the font cannot be opened (remembered, logged once).
  TTF_Font* font(const std::string& path, int pixelSize, int outline, int align);

  std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
};

}  // namespace eng::desktop
