/// @file host_receiver.h Who hears the host's results: the running scene that registered for
/// them. A scene registers while it runs (from entering to leaving), so the bridge needs to know
/// no scene. The latest registration that has not left is the receiver.
#pragma once

#include "eng/scene.h"

namespace bridge {

class HostReceiver {
 public:
  /// A store purchase's outcome for the pack ControlData::inItemBuy; false when this receiver
  /// takes no purchases (the result then waits for one that does).
  virtual bool receivePurchase(bool ok) = 0;
  /// Whether a rewarded video was watched to the end.
  virtual void receiveVideo(bool ok) = 0;

 protected:
  HostReceiver() = default;
  HostReceiver(const HostReceiver&) = delete;
  HostReceiver& operator=(const HostReceiver&) = delete;
  /// A receiver that goes away unregistered is forgotten all the same: no result reaches it.
  ~HostReceiver();
};

/// A scene's layer that is the receiver from entering to leaving.
class ReceiverLayer : public eng::Layer, public HostReceiver {
 public:
  void onEnter() override;
  void onExit() override;
};

/// From now on results go to this receiver. A purchase result that found no receiver earlier
/// is offered to it at the start of the next frame.
void registerReceiver(HostReceiver& receiver);
/// Results stop going to this receiver (nothing when it is not registered).
void unregisterReceiver(HostReceiver& receiver);
/// The receiver of results now, or nullptr.
HostReceiver* currentReceiver();

}  // namespace bridge
