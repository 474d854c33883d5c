/// @file native_callbacks.cpp Handing a host result to the registered receiver, on the main
/// thread.
#include "bridge/native_callbacks.h"

#include <optional>

#include "bridge/host_receiver.h"
#include "eng/director.h"
#include "eng/log.h"

namespace {

std::optional<bool> gKeptPurchase;

bool deliverPurchase(bool ok) {
  bridge::HostReceiver* receiver = bridge::currentReceiver();
  return receiver && receiver->receivePurchase(ok);
}

void deliverKeptPurchase() {
  if (!gKeptPurchase) return;
  const bool ok = *gKeptPurchase;
  gKeptPurchase.reset();
  if (!deliverPurchase(ok)) gKeptPurchase = ok;
}

/// True when the caller may deliver now; otherwise fn was queued for the main thread.
template <class Fn>
bool onMainThread(Fn fn) {
  eng::Director* director = eng::Director::getInstance();
  if (!director || director->isMainThread()) return true;
  director->runOnMainThread(fn);
  return false;
}

}  // namespace

void callFunBuyedItems(bool ok) {
  if (!onMainThread([ok] { callFunBuyedItems(ok); })) return;
  if (deliverPurchase(ok)) return;
  eng::log("bridge", "purchase result kept for the next map or shop");
  gKeptPurchase = ok;
}

void callFunRewardsAds(bool ok) {
  if (!onMainThread([ok] { callFunRewardsAds(ok); })) return;
  // Nobody to pay: the video result is dropped.
  if (bridge::HostReceiver* receiver = bridge::currentReceiver()) receiver->receiveVideo(ok);
}

namespace bridge {

void offerKeptPurchaseNextFrame() {
  if (!gKeptPurchase) return;
  // Not at once: a receiver registers while its scene enters, in the middle of a frame.
  if (eng::Director* director = eng::Director::getInstance()) {
    director->runOnMainThread(deliverKeptPurchase);
  }
}

bool hasKeptPurchase() {
  return gKeptPurchase.has_value();
}

void resetCallbacks() {
  gKeptPurchase.reset();
}

}  // namespace bridge
