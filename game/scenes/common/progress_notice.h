/// @file progress_notice.h The one-line notice the map and the shop show while the store cannot
/// keep what the player does (its file could only be read, or the last flush failed): the
/// player sees their progress, and is told that changes to it will be gone after a restart.
#pragma once

#include "eng/node.h"

namespace progress {

/// The notice's text, as shown.
inline constexpr const char* kNoticeText =
    "The save file cannot be written: progress will not be kept";

/// Adds the notice to scene (once) when the store does not keep progress; does nothing when it
/// does. Cheap enough to call whenever the coins are shown.
void showNotice(eng::Node& scene);

}  // namespace progress
