/// @file host_runtime.h The host activity as the bridge sees it: static methods found by name
/// and type signature (the host runtime's own notation, e.g. "(Z)V"). A lookup may fail; the
/// caller then does nothing. No host is attached on the desktop, so every call is a no-op.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

/// An argument or result of a host method; monostate for "none" (a void result).
using HostValue = std::variant<std::monostate, bool, std::int32_t, std::string>;

/// One looked-up host method. Destroying it releases whatever reference the lookup took.
class HostMethod {
 public:
  virtual ~HostMethod() = default;
  virtual HostValue call(const std::vector<HostValue>& args) = 0;
};

class HostRuntime {
 public:
  virtual ~HostRuntime() = default;
  /// The static method of the host activity with this name and signature, or nullptr.
  virtual std::unique_ptr<HostMethod> lookup(const std::string& name,
                                             const std::string& signature) = 0;

  /// The attached host, or nullptr when the game runs without one.
  static HostRuntime* attached();
  /// Attaches a host (nullptr detaches). The caller keeps it alive while attached.
  static void attach(HostRuntime* host);
};
