/// @file host_runtime.cpp Which host, if any, the bridge talks to.
#include "bridge/host_runtime.h"

namespace {
HostRuntime* gHost = nullptr;
}

HostRuntime* HostRuntime::attached() {
  return gHost;
}
void HostRuntime::attach(HostRuntime* host) {
  gHost = host;
}
