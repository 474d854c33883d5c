/// @file zombie_damage.cpp How a zombie takes hits and healing, dies, and shows it: the hit
/// splash frames and the heal effect.
#include <algorithm>
#include <string>

#include "audio/control_audio.h"
#include "battle/units/object_zombie.h"
#include "battle/units/unit_steps.h"
#include "shell/safe_math.h"
#include "shell/skeleton_cache.h"

namespace {

/// Splash pictures "bl_0.png" .. "bl_3.png", one every 0.06 s.
constexpr int kSplashFrames = 4;

const std::string& splashFrame(int frame) {
  static const std::string names[kSplashFrames] = {"bl_0.png", "bl_1.png", "bl_2.png", "bl_3.png"};
  return names[std::clamp(frame, 0, kSplashFrames - 1)];
}

}  // namespace

void ObjectZombie::showSplashFrame(eng::Sprite& splash, int frame) {
  const auto at = static_cast<std::size_t>(std::clamp(frame, 0, kSplashFrames - 1));
  eng::TexturePtr& texture = splashTextures_[at];
  // A picture that cannot be read is asked for again next time, as a sprite would.
  if (!texture) {
    splash.setTexture(splashFrame(frame));
    texture = splash.getTexturePtr();
    return;
  }
  splash.setTexture(texture, splashFrame(frame));
}

bool ObjectZombie::subDamage(int amount) {
  if (varBlood < 1) return false;
  const kinds::ZombieKind& kind = kinds::zombieKind(kindZombie);
  if (amount < 0) {
    // Healing: no upper limit, but only for the wounded, and never for the hovering flyer.
    if (varBlood < varBloodMax && !kind.has(kinds::kHovering)) {
      varBlood = safe::satSub(varBlood, amount);
      setAnimationAddBlood();
    }
    return true;
  }
  if (kind.has(kinds::kBomber)) {
    setZombieAttack();  // any hit sets the bomber off
    return true;
  }
  if (kind.has(kinds::kFliesOn) && varAnimation == 0) return false;  // out of reach while flying on
  if (kind.has(kinds::kBurrower)) {
    if (varAnimation == 3 || varAnimation == 4) return false;  // under ground
    if (varBlood == kinds::kBurrowerShield) {
      // Its first hit sends it under ground with what is left of its life.
      varBlood = kinds::kBurrowerLife;
      varStatus = kinds::kBurrowing;
      timeStatus = 0;
      playAnimation(3, false);
    }
  }
  varBlood = safe::satSub(varBlood, amount);
  if (varBlood > 0) {
    setBloodZombie();
    return true;
  }
  startDying();
  return true;
}

void ObjectZombie::startDying() {
  if (kinds::zombieHas(kindZombie, kinds::kBossBase)) {
    if (kinds::zombieHas(kindZombie, kinds::kThrower)) {
      isAttackHit = true;  // its last bomb
      ControlAudio::runSoundBossMother2();
    } else {
      ControlAudio::runSoundBossChild2();
    }
    units::bounceLayer(nodeParent);
  }
  units::beginDying(*this);
  isDeadReward = true;
  playAnimation(2, false);
}

eng::Vec2 ObjectZombie::bodyPosition() const {
  return skeletonZombie ? skeletonZombie->getPosition() : getPosition();
}

void ObjectZombie::setBloodZombie() {
  if (spriteBlood) return;
  timeBloodEffect = 0;
  eng::Sprite* splash = holdBlood_.revive(nodeParent, varZOrder);
  if (splash) {
    showSplashFrame(*splash, 0);
  } else {
    splash = holdBlood_.attach(nodeParent, eng::Sprite::create(splashFrame(0)), varZOrder);
  }
  if (!splash) return;
  splash->setTag(0);
  const bool flyer = kinds::zombieHas(kindZombie, kinds::kFlyer);
  splash->setPosition(bodyPosition() + eng::Vec2{-10, flyer ? 170.0f : 40.0f});
  spriteBlood = splash;
}

void ObjectZombie::setAnimationAddBlood() {
  if (skeletonHeal) return;
  eng::SkeletonAnimation* heal = holdHeal_.revive(nodeParent, varZOrder);
  if (heal) {
    units::replay(*heal, "heal_zombie", true);
  } else {
    heal = holdHeal_.attach(
        nodeParent,
        SkeletonCache::createEffect(SkeletonCache::RECORD_HEAL_ZOMBIE, "heal_zombie", true),
        varZOrder);
  }
  if (!heal) return;
  heal->setPosition(bodyPosition());
  skeletonHeal = heal;
  healEnd_.start(*this, 1.5f);
}

void ObjectZombie::updateEffects(float dt) {
  if (spriteBlood) {
    timeBloodEffect += dt;
    if (timeBloodEffect > 0.06) {
      timeBloodEffect -= 0.06;
      const int frame = spriteBlood->getTag() + 1;
      if (frame >= kSplashFrames) {
        holdBlood_.hide();
        spriteBlood = nullptr;
      } else {
        spriteBlood->setTag(frame);
        showSplashFrame(*spriteBlood, frame);
      }
    }
  }
  units::dropFinishedHeal(*this, holdHeal_);
}
