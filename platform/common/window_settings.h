/// @file window_settings.h The desktop window's size and full-screen state, remembered between
/// runs in a small text file of the back end's own beside the store (never in the store: its
/// keys are the game's). A file that is missing, damaged or hostile gives nothing, and the
/// window opens at its default.
///
/// Format, one setting a line: "width 1280", "height 768", "fullscreen 0".
#pragma once

#include <optional>
#include <string>

namespace eng::platform {

struct WindowSettings {
  int width = 1280;
  int height = 768;
  bool fullscreen = false;
  bool operator==(const WindowSettings&) const = default;
};

/// The smallest and largest window side kept.
inline constexpr int kMinWindowSide = 200;
inline constexpr int kMaxWindowSide = 16384;

/// The settings file beside a store file ("<folder>/window.txt"); empty for an empty store path
/// (progress in memory, nothing kept).
std::string windowSettingsPath(const std::string& storePath);
/// nullopt when the file cannot be read or holds anything but the three settings with sides in
/// range.
std::optional<WindowSettings> readWindowSettings(const std::string& path);
/// Writes through a temporary file renamed into place, so a crash leaves the old file whole.
bool writeWindowSettings(const std::string& path, const WindowSettings& settings);

}  // namespace eng::platform
