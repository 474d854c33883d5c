/// @file web_main.h The browser program: the game driven by the page's animation frames.
#pragma once

#include "common/options.h"
#include "eng/application.h"

namespace eng::platform {

/// Starts the game on the page's canvas and hands the thread back to the browser: on success
/// it never returns (the caller's locals stay alive for the page's whole life). Returns 1 when
/// the browser cannot draw (the page then shows why).
int runWeb(Application& app, const Options& options);

}  // namespace eng::platform
