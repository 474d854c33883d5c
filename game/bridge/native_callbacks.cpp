/// @file native_callbacks.cpp Finding the scene a host result is for, and delivering it on the
/// main thread.
#include "bridge/native_callbacks.h"

#include <optional>
#include <vector>

#include "battle/scene_play.h"
#include "eng/director.h"
#include "eng/log.h"
#include "eng/scene.h"
#include "scenes/map/scene_maps.h"
#include "scenes/shop/scene_update.h"

namespace {

std::optional<bool> gKeptPurchase;
eng::Director* gPollingFor = nullptr;  // the director whose frames look for a receiver

/// The game layer of the running scene, or nullptr. hold keeps the scene's children alive
/// while the caller uses the result.
eng::Node* receiver(std::vector<eng::NodePtr>& hold) {
  eng::Director* director = eng::Director::getInstance();
  eng::Scene* scene = director ? director->getRunningScene() : nullptr;
  if (!scene) return nullptr;
  hold = scene->getChildren();
  if (hold.empty()) return nullptr;
  eng::Node* candidate = hold[0].get();
  if (dynamic_cast<eng::Camera*>(candidate) && hold.size() >= 2) candidate = hold[1].get();
  return candidate;
}

bool deliverPurchase(bool ok) {
  std::vector<eng::NodePtr> hold;
  eng::Node* candidate = receiver(hold);
  if (auto* map = dynamic_cast<SceneMaps*>(candidate)) {
    map->didPurchaseItem(ok);
    return true;
  }
  if (auto* shop = dynamic_cast<SceneUpdate*>(candidate)) {
    shop->didPurchaseItem(ok);
    return true;
  }
  return false;
}

void lookForKeptReceiver();

/// Asks the running director to look for a receiver at the start of its next frame.
void pollNextFrame() {
  eng::Director* director = eng::Director::getInstance();
  if (!director) return;
  gPollingFor = director;
  director->runOnMainThread(lookForKeptReceiver);
}

void lookForKeptReceiver() {
  gPollingFor = nullptr;
  if (!gKeptPurchase) return;
  const bool ok = *gKeptPurchase;
  gKeptPurchase.reset();
  if (!deliverPurchase(ok)) {
    gKeptPurchase = ok;
    pollNextFrame();
  }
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
  if (gPollingFor != eng::Director::getInstance()) pollNextFrame();
}

void callFunRewardsAds(bool ok) {
  if (!onMainThread([ok] { callFunRewardsAds(ok); })) return;
  std::vector<eng::NodePtr> hold;
  eng::Node* candidate = receiver(hold);
  if (auto* map = dynamic_cast<SceneMaps*>(candidate)) {
    map->didGetRewardedAds(ok);
  } else if (auto* battle = dynamic_cast<ScenePlay*>(candidate)) {
    if (ok) battle->didGetRewardedAds();
  }
}

namespace bridge {

bool hasKeptPurchase() {
  return gKeptPurchase.has_value();
}

void resetCallbacks() {
  gKeptPurchase.reset();
  gPollingFor = nullptr;
}

}  // namespace bridge
