/// @file host_settings.cpp The desktop host's settings from the environment.
#include "bridge/desktop_host/host_settings.h"

#include <cstdlib>
#include <string_view>

#include "eng/log.h"

namespace {

// Reads the host settings from the environment over built-in defaults and decides which addresses
// may go to the browser. An unset, empty or refused address variable leaves the default in place.
void takeAddress(const char* variable, std::string& into) {
  const char* value = std::getenv(variable);
  if (!value || !*value) return;
  if (isSafeWebAddress(value)) {
    into = value;
  } else {
    eng::logf("host", "%s is not an http(s) address: ignored", variable);
  }
}

}  // namespace

bool isSafeWebAddress(const std::string& url) {
  const std::string_view u(url);
  if (u.size() > 2000) return false;
  if (!u.starts_with("https://") && !u.starts_with("http://")) return false;
  for (const char c : u) {
    // Where char is signed, bytes from 128 up are negative and fail the first test; where it is
    // unsigned they fail the second.
    if (c <= ' ' || c >= 127 || c == '"' || c == '\'' || c == '\\' || c == '`') return false;
  }
  return true;
}

HostSettings HostSettings::fromEnvironment(bool offlineFlag) {
  HostSettings s;
  const char* offline = std::getenv("TARVELMONT_OFFLINE");
  s.offline = offlineFlag || (offline && std::string_view(offline) == "1");
  takeAddress("TARVELMONT_RATE_URL", s.rateUrl);
  takeAddress("TARVELMONT_DOWNLOAD_URL", s.downloadUrl);
  return s;
}
