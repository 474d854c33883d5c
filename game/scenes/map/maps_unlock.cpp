/// @file maps_unlock.cpp The unlock sequence after a won frontier level: the cursor glides to
/// the new frontier, the icons change, and the unlock animation plays on the new level.
#include <algorithm>

#include "eng/actions.h"
#include "scenes/map/maps_progress.h"
#include "scenes/map/scene_maps.h"

namespace {

constexpr float kGlideTime = 1;
constexpr float kCursorAbove = 60;
constexpr int kZUnlock = 5;

}  // namespace

void SceneMaps::initEffectNextMaps() {
  if (!isNextMaps) return;
  statusAfterLoad = STATUS_LEAVING;
  isNextMaps = false;
  const int a = maps::slotOfLevel(maps::readFrontier());
  eng::Sprite* target = arrIconLevel[static_cast<std::size_t>(a)];
  auto next = eng::CallFunc::create([this] { effectNextLevel(); });
  if (a != 0 && spriteCursor && target) {
    const eng::Vec2 at = target->getPosition();
    spriteCursor->runAction(eng::Sequence::create(
        {eng::MoveTo::create(kGlideTime, {at.x, at.y + kCursorAbove}), std::move(next)}));
  } else {
    // A new page already shows the new frontier: the animation only waits a moment.
    runAction(eng::Sequence::create({eng::DelayTime::create(kGlideTime), std::move(next)}));
  }
}

void SceneMaps::effectNextLevel() {
  // The rate prompt may have opened over the sequence; it keeps the map until it is answered.
  if (statusMaps != STATUS_RATE) statusMaps = STATUS_IDLE;
  isNextMaps = false;
  const int x = maps::readFrontier();
  const int b = maps::readPlayedLevel();
  if (x % LEVEL_PAGE != 1) levelCurrent = std::min(levelCurrent + 1, static_cast<int>(LEVEL_END));
  const int a = maps::slotOfLevel(x);
  constexpr int kBoss = LEVEL_PAGE - 1;
  if (a != 0) {
    eng::Sprite* played = arrIconLevel[static_cast<std::size_t>(maps::slotOfLevel(b))];
    if (played)
      played->setTexture(maps::slotOfLevel(b) == kBoss ? "maps/ibc0.png" : "maps/ic0.png");
    eng::Sprite* current = arrIconLevel[static_cast<std::size_t>(a)];
    if (current) current->setTexture(a == kBoss ? "maps/ibc1.png" : "maps/ic1.png");
  }
  // Once the last level is won the new "frontier" is the end marker, not the first icon of
  // the last page, so the animation plays where the player goes next.
  eng::Sprite* at = x >= LEVEL_END ? spriteEndFinish : arrIconLevel[static_cast<std::size_t>(a)];
  if (!at) return;
  auto unlock = eng::SkeletonAnimation::createWithJsonFile("spine/world_map.json",
                                                           "spine/world_map.atlas", 1.0f);
  unlock->setSkin("default");
  unlock->setAnimation(0, "unlock_normal_level", false);
  unlock->setPosition(at->getPosition());
  skeletonUnlock = unlock.get();
  addChild(std::move(unlock), kZUnlock);
  if (spriteLevelGlow) spriteLevelGlow->setPosition(at->getPosition());
}
