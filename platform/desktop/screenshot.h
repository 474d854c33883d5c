/// @file screenshot.h Writes what the renderer has drawn so far to a PNG file.
#pragma once

#include <SDL.h>

#include <string>

namespace eng::desktop {

/// Reads the whole target back (before it is presented) and saves it; false, logged, on failure.
bool saveScreenshot(SDL_Renderer* renderer, const std::string& path);

}  // namespace eng::desktop
