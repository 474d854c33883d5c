/// @file screenshot.cpp
#include "desktop/screenshot.h"

#include <SDL_image.h>

#include "eng/log.h"

namespace eng::desktop {

// Reads the renderer's current output into a temporary surface and writes that as a PNG. The size
// is asked for in output pixels, not window points, so a high-density display is saved at its full
// resolution.
bool saveScreenshot(SDL_Renderer* renderer, const std::string& path) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
    logf("desktop", "screenshot: no drawable: %s", SDL_GetError());
    return false;
  }
  // Opaque RGB: the window has no meaningful alpha.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  if (s == nullptr) {
    logf("desktop", "screenshot: %s", SDL_GetError());
    return false;
  }
  // A failed read skips the save. SDL_image reports through SDL's own error text, so one message
  // below covers both steps.
  bool ok =
      SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, s->pixels, s->pitch) == 0 &&
      IMG_SavePNG(s, path.c_str()) == 0;
  if (ok) {
    logf("desktop", "screenshot saved to '%s'", path.c_str());
  } else {
    logf("desktop", "screenshot '%s' failed: %s", path.c_str(), SDL_GetError());
  }
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace eng::desktop
