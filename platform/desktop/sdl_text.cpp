/// @file sdl_text.cpp Outline first, then the fill over it, offset by the outline width.
#include "desktop/sdl_text.h"

#include <algorithm>

#include "eng/log.h"

namespace eng::desktop {
namespace {

// Turns a text and its style into one surface, using fonts kept open in a map. render draws the
// fill with a plain font; if an outline is wanted, it draws the text again with an outlined font
// and blits the fill on top. If that second pass fails, the plain fill is returned.
int wrappedAlign(int align) {
  if (align == 1) return TTF_WRAPPED_ALIGN_CENTER;
  if (align == 2) return TTF_WRAPPED_ALIGN_RIGHT;
  return TTF_WRAPPED_ALIGN_LEFT;
}

SDL_Color sdlColor(Color4B c) {
  return SDL_Color{c.r, c.g, c.b, c.a};
}

/// Wrapped rendering also breaks at '\n' when wrap is 0.
SDL_Surface* renderWrapped(TTF_Font* f, const std::string& text, Color4B color, int wrap) {
  return TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), sdlColor(color),
                                        static_cast<Uint32>(std::max(wrap, 0)));
}

}  // namespace

SdlTextRasterizer::~SdlTextRasterizer() {
  // Failed opens are stored as nullptr, hence the check. This must run before SdlSession calls
  // TTF_Quit.
  for (auto& [key, f] : fonts_) {
    if (f != nullptr) TTF_CloseFont(f);
  }
}

TTF_Font* SdlTextRasterizer::font(const std::string& path, int pixelSize, int outline, int align) {
  const auto key = std::make_tuple(path, pixelSize, outline);
  auto it = fonts_.find(key);
  if (it == fonts_.end()) {
    TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
    if (f == nullptr) {
      logf("desktop", "cannot open font '%s' at %d px: %s", path.c_str(), pixelSize,
           TTF_GetError());
    } else if (outline > 0) {
      TTF_SetFontOutline(f, outline);
    }
    it = fonts_.emplace(key, f).first;
  }
  // Alignment is not part of the key, so a cached font may still carry the one from its previous
  // text.
  if (it->second != nullptr) TTF_SetFontWrappedAlign(it->second, wrappedAlign(align));
  return it->second;
}

SDL_Surface* SdlTextRasterizer::render(const std::string& text, const TextStyle& style) {
  if (text.empty()) return nullptr;
  const int size = std::clamp(style.pixelSize, 1, 1024);
  TTF_Font* fill = font(style.fontPath, size, 0, style.align);
  if (fill == nullptr) return nullptr;
  SDL_Surface* body = renderWrapped(fill, text, style.color, style.wrapWidthPixels);
  const int outline = std::clamp(style.outlinePixels, 0, size);
  if (body == nullptr || outline == 0) return body;

  TTF_Font* rim = font(style.fontPath, size, outline, style.align);
  // The outline adds its width on both sides, so the wrap limit grows with it to keep the line
  // breaks of both passes together: 200 with outline 3 becomes 206. No wrapping must stay 0, not
  // become 6.
  const int rimWrap = style.wrapWidthPixels > 0 ? style.wrapWidthPixels + 2 * outline : 0;
  SDL_Surface* out = rim ? renderWrapped(rim, text, style.outlineColor, rimWrap) : nullptr;
  if (out == nullptr) return body;
  SDL_SetSurfaceBlendMode(body, SDL_BLENDMODE_BLEND);
  SDL_Rect at{outline, outline, body->w, body->h};
  SDL_BlitSurface(body, nullptr, out, &at);
  SDL_FreeSurface(body);
  return out;
}

}  // namespace eng::desktop
