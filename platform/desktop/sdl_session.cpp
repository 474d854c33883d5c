/// @file sdl_session.cpp
#include "desktop/sdl_session.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "eng/log.h"

namespace eng::desktop {

SdlSession::SdlSession() {
  // The game sees one pointer: without these SDL would add a mouse event for every touch and a
  // touch for every click, and each tap would arrive twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    logf("desktop", "cannot start SDL: %s", SDL_GetError());
    return;
  }
  const int pictures = IMG_INIT_PNG | IMG_INIT_JPG;
  if ((IMG_Init(pictures) & pictures) != pictures) {
    logf("desktop", "some picture formats are missing: %s", IMG_GetError());
  }
  ttf_ = TTF_Init() == 0;
  if (!ttf_) logf("desktop", "no texts: %s", TTF_GetError());
  ok_ = true;
}

SdlSession::~SdlSession() {
  if (ttf_) TTF_Quit();
  IMG_Quit();
  SDL_Quit();
}

}  // namespace eng::desktop
