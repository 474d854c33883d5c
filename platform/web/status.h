/// @file status.h What the page can ask the running game (the browser tests and the benchmark
/// read it): frames run, engine time, the canvas and the view, and, when draw records are kept,
/// what the last frame showed (kind, name and the middle of each visible node, in design units).
#pragma once

#include "eng/engine.h"
#include "web/web_platform.h"

namespace eng::web {

/// Makes tv_web_status() answer about this engine and platform.
void watchStatus(Engine& engine, WebPlatform& platform);
/// Keeps how long a frame took (tv_web_frame_times() hands them out, for the benchmark).
void recordFrameTime(Micros took);

}  // namespace eng::web
