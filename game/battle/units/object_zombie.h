/// @file object_zombie.h One zombie of the battle's pool of 30. Started by setZombieBegin with a
/// kind code (shell/unit_kinds.h: ordinary kinds, bosses, the boss-sized child, nothing), run by
/// its own timer updateSchedule, ordered by the scene, and reporting what happened through
/// event flags the scene polls (it never calls back into the scene).
#pragma once

#include <array>

#include "battle/units/unit_effects.h"
#include "eng/skeleton/skeleton_animation.h"
#include "eng/sprite.h"
#include "shell/unit_kinds.h"

class ObjectZombie : public eng::Sprite {
 public:
  /// Builds a gone zombie and adds it (showing "i.png") to the battle layer.
  static ObjectZombie* create(eng::Node* parent);
  ~ObjectZombie() override;

  void setZombieBegin(int code, eng::Vec2 screen, eng::Vec2 cell);
  void updateSchedule(float dt);
  void setDirector(eng::Vec2 cell, eng::Vec2 screen);
  void setZombieAttack();
  void setDoctorAttack();
  void setZombieAppear(eng::Vec2 cell, eng::Vec2 screen);
  bool subDamage(int amount);
  void setBloodZombie();
  void setAnimationAddBlood();
  bool isExits() const { return varStatus != kinds::kGone; }
  bool isUpdateNext() const { return varStatus == kinds::kReady; }

  eng::Node* nodeParent = nullptr;
  eng::Vec2 posMatrix{0, 0};
  int kindZombie = 0;
  int varStatus = kinds::kGone;
  float timeStatus = 0;
  float timeAttack = 0, timeDead = 0, timeMove = 1.0f, timeAppear = 0.4f;
  int varBlood = 0, varBloodMax = 0;
  int varAnimation = 0;
  bool isOnMatrix = false;
  bool isAttackHit = false;
  bool isDeadReward = false;
  bool isBornChild = false;
  bool isBossChild = false;
  bool isAppear = false;
  int varZOrder = 0;
  bool isReorder = false;
  eng::SkeletonAnimation* skeletonZombie = nullptr;
  eng::Sprite* spriteBlood = nullptr;
  float timeBloodEffect = 0;
  eng::SkeletonAnimation* skeletonHeal = nullptr;
  bool isRemoveHeal = false;

 protected:
  ObjectZombie() = default;
  template <class T>
  friend T* units::createInLayer(eng::Node* layer);

 private:
  /// The boss part of a start: banner, speed, size and hit points.
  void startBoss(int code);
  /// Builds the body for a code in its first animation and puts it into the layer.
  void buildSkeleton(int code, eng::Vec2 screen);
  /// Plays animation index (0 move, 1 attack, 2 die, 3 disappear, 4 appear) of the base kind.
  void playAnimation(int index, bool loop);
  /// Killed by a hit: the bosses' death sounds and the dying state.
  void startDying();
  /// The splash frames and the removal of a finished heal effect.
  void updateEffects(float dt);
  /// Screen point of the body (where splashes and heal effects appear).
  eng::Vec2 bodyPosition() const;

  units::LayerNode<eng::SkeletonAnimation> holdSkeleton_;
  units::LayerNode<eng::Sprite> holdBlood_;
  units::LayerNode<eng::SkeletonAnimation> holdHeal_;
  std::shared_ptr<eng::MoveTo> move_;
  units::TimedCall doctorCall_{[this] { setDoctorAttack(); }};
  units::TimedCall healEnd_{[this] { isRemoveHeal = true; }};
  /// Shows a frame of the hit splash; the pictures are looked up once.
  void showSplashFrame(eng::Sprite& splash, int frame);
  std::array<eng::TexturePtr, 4> splashTextures_;
};
