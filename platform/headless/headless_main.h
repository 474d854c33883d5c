/// @file headless_main.h The program's --headless mode: runs the game without a window or sound
/// for a number of frames, then ends it as a closed window would.
#pragma once

#include "common/options.h"
#include "eng/application.h"

namespace eng::platform {

/// Runs app for options.frames frames (0 = until it ends itself), then shuts the engine down
/// (background steps and store flush). Returns the process exit code: 0, or 1 when the app
/// failed to launch.
int runHeadless(Application& app, const Options& options);

}  // namespace eng::platform
