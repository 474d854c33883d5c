/// @file sdl_session.h SDL, SDL_image and SDL_ttf for the lifetime of one object.
#pragma once

namespace eng::desktop {

class SdlSession {
 public:
  /// Sets the input hints and initialises video, events, pictures and fonts.
  SdlSession();
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
  bool ttf_ = false;
};

}  // namespace eng::desktop
