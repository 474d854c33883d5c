/// @file host_receiver.cpp The registered receivers, most recent last.
#include "bridge/host_receiver.h"

#include <vector>

#include "bridge/native_callbacks.h"

namespace bridge {
namespace {

/// Main thread only, like every scene operation. Usually one entry; two for the moment a scene
/// enters before the one it replaces has left.
std::vector<HostReceiver*>& receivers() {
  static std::vector<HostReceiver*> list;
  return list;
}

}  // namespace

HostReceiver::~HostReceiver() {
  unregisterReceiver(*this);
}

void ReceiverLayer::onEnter() {
  eng::Layer::onEnter();
  registerReceiver(*this);
}

void ReceiverLayer::onExit() {
  unregisterReceiver(*this);
  eng::Layer::onExit();
}

void registerReceiver(HostReceiver& receiver) {
  unregisterReceiver(receiver);
  receivers().push_back(&receiver);
  offerKeptPurchaseNextFrame();
}

void unregisterReceiver(HostReceiver& receiver) {
  std::erase(receivers(), &receiver);
}

HostReceiver* currentReceiver() {
  return receivers().empty() ? nullptr : receivers().back();
}

}  // namespace bridge
