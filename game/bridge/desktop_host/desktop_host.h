/// @file desktop_host.h The host the desktop program carries in place of the phone's activity:
/// the same method names, signatures and callback semantics, shown as an overlay above the
/// game. A simulated store: no money moves.
#pragma once

#include "bridge/desktop_host/host_overlay.h"
#include "bridge/desktop_host/host_settings.h"
#include "bridge/host_runtime.h"

class DesktopHost : public HostRuntime {
 public:
  explicit DesktopHost(HostSettings settings) : settings_(std::move(settings)) {}

  std::unique_ptr<HostMethod> lookup(const std::string& name,
                                     const std::string& signature) override;

  HostOverlay& overlay() { return overlay_; }
  const HostSettings& settings() const { return settings_; }

 private:
  HostValue run(const std::string& name, const std::vector<HostValue>& args);

  HostSettings settings_;
  HostOverlay overlay_;
};
