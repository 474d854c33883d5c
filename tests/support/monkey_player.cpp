/// @file monkey_player.cpp The random player's choices.
#include "support/monkey_player.h"

#include <vector>

#include "battle/scene_play.h"
#include "battle/units/object_buy.h"
#include "bridge/native_callbacks.h"
#include "eng/menu.h"
#include "eng/scene.h"
#include "support/monkey_invariants.h"
#include "support/recording_host.h"

namespace {

// Gives the game at most one random action per call. A trip to the background or a wait is counted
// down first; otherwise a single roll picks what to do, and a short text keeps it for the failure
// message. All choices draw from one seeded generator, so adding, removing or reordering a draw
// changes the rest of the play for a given seed.
constexpr float kWidth = 1280, kHeight = 768;

std::vector<eng::Rect> visibleButtons(eng::Node* scene) {
  std::vector<eng::Rect> out;
  if (!scene) return out;
  monkey::forEachNode(*scene, [&](eng::Node& n) {
    auto* item = dynamic_cast<eng::MenuItem*>(&n);
    if (item && item->isEnabled() && item->isVisibleInTree()) out.push_back(item->worldRect());
    // The battle's purchase bar is touched through the scene, not through a menu.
    auto* buy = dynamic_cast<ObjectBuy*>(&n);
    if (buy && buy->isVisibleInTree() && buy->getParent()) {
      // The bounding box is in the parent's coordinates, so the parent's transform is what takes
      // it to the world.
      out.push_back(
          eng::transformRect(buy->getParent()->nodeToWorldTransform(), buy->getBoundingBox()));
    }
  });
  return out;
}

}  // namespace

void MonkeyPlayer::act(eng::headless::HeadlessRunner& runner, RecordingHost& host) {
  // Keeps only the calls made since the previous act, so the list does not grow over a long
  // session.
  host.calls.clear();
  last_ = "nothing";
  if (away_ > 0) {
    // No other input is given while the game is away. With away_ at 1, this call brings it back.
    if (--away_ == 0) {
      runner.platform().foreground();
      last_ = "foreground";
    }
    return;
  }
  if (idle_ > 0) {
    --idle_;
    return;
  }
  // The bounds below add up out of 1000: under 300 is a button tap (30 %), 300 to 379 a tap
  // anywhere (8 %), and 460 or more (54 %) does nothing.
  const int roll = below(1000);
  if (roll < 300) {
    if (!tapButton(runner)) tapAnywhere(runner);
  } else if (roll < 380) {
    tapAnywhere(runner);
  } else if (roll < 400) {
    swipe(runner);
  } else if (roll < 412) {
    runner.platform().backKey();
    last_ = "back key";
  } else if (roll < 416) {
    runner.platform().background();
    // 1 to 30 and never 0, since 0 stands for the foreground and the game would not be brought
    // back.
    away_ = 1 + below(30);
    last_ = "background";
  } else if (roll < 436) {
    hostResult();
  } else if (roll < 440) {
    host.online = !host.online;
    last_ = host.online ? "connection back" : "connection lost";
  } else if (roll < 443) {
    if (auto* clock = runner.manualClock()) clock->advance(between(0, 200000));
    last_ = "wall clock jump";
  } else if (roll < 444) {
    // The window closed (or the system ended the program); the session starts it again.
    runner.platform().quit();
    last_ = "quit";
  } else if (roll < 460) {
    // In a battle the waits are longer, so that waves arrive and battles end by themselves.
    const bool battle = ScenePlay::running() != nullptr;
    // Gives 30 to 3029 frames in a battle and 30 to 629 elsewhere.
    idle_ = 30 + below(battle ? 3000 : 600);
    last_ = "wait " + std::to_string(idle_) + " frames";
  }
}

bool MonkeyPlayer::tapButton(eng::headless::HeadlessRunner& runner) {
  const std::vector<eng::Rect> buttons = visibleButtons(runner.director().getRunningScene());
  if (buttons.empty()) return false;
  // below() needs at least 1, which the check for an empty list ensures.
  const eng::Rect& r = buttons[static_cast<std::size_t>(below(static_cast<int>(buttons.size())))];
  // Stays a tenth away from each edge: a button 100 wide starting at x = 200 is hit between 210
  // and 290.
  const eng::Vec2 p{r.minX() + r.size.width * between(0.1f, 0.9f),
                    r.minY() + r.size.height * between(0.1f, 0.9f)};
  runner.platform().tap(p);
  last_ = "tap button at " + std::to_string(p.x) + ", " + std::to_string(p.y);
  return true;
}

void MonkeyPlayer::tapAnywhere(eng::headless::HeadlessRunner& runner) {
  // Reaches 20 past each edge, so touches just outside the window occur too.
  const eng::Vec2 p{between(-20, kWidth + 20), between(-20, kHeight + 20)};
  runner.platform().tap(p);
  last_ = "tap at " + std::to_string(p.x) + ", " + std::to_string(p.y);
}

void MonkeyPlayer::swipe(eng::headless::HeadlessRunner& runner) {
  const eng::Vec2 from{between(0, kWidth), between(0, kHeight)};
  const eng::Vec2 to{between(0, kWidth), between(0, kHeight)};
  eng::headless::HeadlessPlatform& p = runner.platform();
  p.touchDown(from);
  p.touchMove({(from.x + to.x) / 2, (from.y + to.y) / 2});
  p.touchMove(to);
  p.touchUp(to);
  last_ = "swipe";
}

void MonkeyPlayer::hostResult() {
  // The result is drawn whether or not the game asked for a purchase or a video.
  const bool ok = below(2) == 0;
  if (below(2) == 0) {
    callFunBuyedItems(ok);
    last_ = std::string("purchase result ") + (ok ? "true" : "false");
  } else {
    callFunRewardsAds(ok);
    last_ = std::string("video result ") + (ok ? "true" : "false");
  }
}
