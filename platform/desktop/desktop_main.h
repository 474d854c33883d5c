/// @file desktop_main.h The desktop program: opens the window, runs the game at its frame
/// interval until the window is closed or the game ends, then shuts it down.
#pragma once

#include "common/options.h"
#include "eng/application.h"

namespace eng::platform {

/// Returns the process exit code: 0; 1 when SDL, the window or the app's launch fails, or when a
/// screenshot was asked for and could not be saved.
int runDesktop(Application& app, const Options& options);

}  // namespace eng::platform
