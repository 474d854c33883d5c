/// @file object_robot.h One soldier of the battle's pool of 30 (kinds 0 Gunner .. 5 General).
#pragma once

#include "battle/units/unit_effects.h"
#include "eng/action.h"
#include "eng/skeleton/skeleton_animation.h"
#include "eng/sprite.h"
#include "shell/unit_kinds.h"

class ObjectRobot : public eng::Sprite {
 public:
  /// Builds a gone soldier and adds it (showing "i.png") to the battle layer.
  static ObjectRobot* create(eng::Node* parent);
  ~ObjectRobot() override;

  void setRobotBegin(int kind, eng::Vec2 screen, eng::Vec2 cell);
  void updateSchedule(float dt);
  void setDirector(eng::Vec2 cell, eng::Vec2 screen);
  void setRobotAttack();
  void setRobotAttackAir();
  void setDoctorAttack();
  void subDamage(int amount);
  void setBloodZombie();
  void setAnimationAddBlood();
  bool isExits() const { return varStatus != kinds::kGone; }
  bool isUpdateNext() const { return varStatus == kinds::kReady; }

  eng::Node* nodeParent = nullptr;
  eng::Vec2 posMatrix{0, 0};
  int kindRobot = 0;
  int varStatus = kinds::kGone;
  float timeStatus = 0;
  float timeAttack = 0, timeMove = 1.0f;
  int varBlood = 0, varBloodMax = 0;
  int varAnimation = 0;
  bool isOnMatrix = false;
  bool isAttackHit = false;
  int varZOrder = 0;
  bool isReorder = false;
  eng::SkeletonAnimation* skeletonRobot = nullptr;
  eng::Sprite* spriteBlood = nullptr;
  float timeBloodEffect = 0;
  eng::SkeletonAnimation* skeletonHeal = nullptr;
  bool isRemoveHeal = false;

 protected:
  ObjectRobot() = default;
  template <class T>
  friend T* units::createInLayer(eng::Node* layer);

 private:
  /// Plays animation index (0 move, 1 attack, 2 die, 3 attack_air) of the kind.
  void playAnimation(int index, bool loop);
  /// The splash's life and the removal of a finished heal effect.
  void updateEffects(float dt);
  eng::Vec2 bodyPosition() const;

  units::LayerNode<eng::SkeletonAnimation> holdSkeleton_;
  units::LayerNode<eng::Sprite> holdBlood_;
  std::shared_ptr<eng::Action> splashPop_;
  units::LayerNode<eng::SkeletonAnimation> holdHeal_;
  std::shared_ptr<eng::MoveTo> move_;
  units::TimedCall doctorCall_{[this] { setDoctorAttack(); }};
  units::TimedCall healEnd_{[this] { isRemoveHeal = true; }};
};
