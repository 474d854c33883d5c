/// @file native_callbacks.h How the host reports back: a store purchase's outcome and a
/// rewarded video's. Each result goes to the receiver the running scene registered
/// (bridge/host_receiver.h): the world map and the upgrade shop take purchases, the world map
/// and the battle videos. Any other scene registers nothing and gets nothing.
///
/// Safe from any thread: a result that arrives off the main thread is queued and delivered at
/// the start of the next frame, on the main thread.
#pragma once

/// The store's outcome for the coin pack ControlData::inItemBuy. A result that finds neither
/// the map nor the shop running is kept and delivered to the next of them that runs, so a paid
/// pack is never lost and the next purchase is not refused for ever.
void callFunBuyedItems(bool ok);

/// Whether the video was watched to the end. The battle is paid only for a watched video; a
/// video closed early changes nothing there (the reward panel stays open). A video result that
/// finds no receiver is dropped.
void callFunRewardsAds(bool ok);

namespace bridge {

/// Offers a kept purchase result to the receiver at the start of the next frame (called when one
/// registers).
void offerKeptPurchaseNextFrame();
/// Whether a purchase result waits for the next map or shop scene.
bool hasKeptPurchase();
/// Forgets a kept purchase result (start of process, tests).
void resetCallbacks();

}  // namespace bridge
