/// @file host_settings.h What the desktop's own host reads from its settings: whether it is
/// offline and the fixed addresses of the rating and download pages.
#pragma once

#include <string>

struct HostSettings {
  bool offline = false;
  std::string rateUrl = "https://tarvelmont.example/rate";
  std::string downloadUrl = "https://tarvelmont.example/games";
  /// Length of the simulated rewarded video.
  float videoSeconds = 5.0f;

  /// Defaults, then the environment: TARVELMONT_OFFLINE=1, TARVELMONT_RATE_URL and
  /// TARVELMONT_DOWNLOAD_URL. offlineFlag is the command line's --offline.
  static HostSettings fromEnvironment(bool offlineFlag);
};

/// Whether an address may be handed to the system browser: http(s), printable ASCII, no spaces
/// or quotes, at most 2000 characters.
bool isSafeWebAddress(const std::string& url);
