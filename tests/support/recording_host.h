/// @file recording_host.h A host activity for game tests: it offers every method the bridge
/// looks up, remembers each call in order, and answers the connectivity query as told.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bridge/host_runtime.h"

class RecordingHost : public HostRuntime {
 public:
  struct Call {
    std::string name;
    std::vector<HostValue> args;
  };

  /// Attaches itself for the lifetime of the object.
  RecordingHost() { HostRuntime::attach(this); }
  ~RecordingHost() override { HostRuntime::attach(nullptr); }
  RecordingHost(const RecordingHost&) = delete;
  RecordingHost& operator=(const RecordingHost&) = delete;

  std::unique_ptr<HostMethod> lookup(const std::string& name, const std::string&) override {
    return std::make_unique<Method>(*this, name);
  }

  /// How many times a method was called.
  int count(const std::string& name) const {
    int n = 0;
    for (const Call& c : calls) n += c.name == name ? 1 : 0;
    return n;
  }

  std::vector<Call> calls;
  bool online = true;

 private:
  struct Method : HostMethod {
    Method(RecordingHost& h, std::string n) : host(h), name(std::move(n)) {}
    HostValue call(const std::vector<HostValue>& args) override {
      host.calls.push_back({name, args});
      if (name == "isConnected") return host.online;
      return {};
    }
    RecordingHost& host;
    std::string name;
  };
};
