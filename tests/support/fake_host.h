/// @file fake_host.h A host activity for tests: it offers every method, answers each with the
/// result the test set for its name (nothing by default), and counts the calls by name.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "bridge/host_runtime.h"

class FakeHost : public HostRuntime {
 public:
  std::map<std::string, HostValue> results;
  std::map<std::string, int> calls;

  std::unique_ptr<HostMethod> lookup(const std::string& name, const std::string&) override {
    return std::make_unique<Method>(*this, name);
  }

 private:
  struct Method : HostMethod {
    Method(FakeHost& h, std::string n) : host(h), name(std::move(n)) {}
    HostValue call(const std::vector<HostValue>&) override {
      ++host.calls[name];
      const auto it = host.results.find(name);
      return it == host.results.end() ? HostValue{} : it->second;
    }
    FakeHost& host;
    std::string name;
  };
};
