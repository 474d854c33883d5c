/// @file object_castle.h The two ends of the field: the player's base with its gun (side flag
/// true) and the zombies' gate (false).
#pragma once

#include "eng/label.h"
#include "eng/progress_timer.h"
#include "eng/skeleton/skeleton_animation.h"
#include "eng/sprite.h"

class ObjectCastle : public eng::Sprite {
 public:
  /// 0 campaign level, 1 defence stage; set by the battle before the castles are built.
  static inline int varModeGames = 0;

  static ObjectCastle* create(eng::Node* parent, bool isRobotSide);
  ~ObjectCastle() override;

  void updateSchedule(float dt);
  bool isUpdateNextTurn() const { return varStatusGun == 4; }
  void setGunIdle();
  void setGunAttackAir();
  void setGunAttackGround();
  void setBloodCastle(int damage);
  void runEffectGameover();
  void runActionMissionSucess();
  void runActionMissionFaile();

  eng::Node* nodeParent = nullptr;
  bool isRobot = false;
  int varBlood = 0, varBloodMax = 0;
  bool isFire = false;
  int varStatusGun = 3;
  float timeGun = 0;
  float timeGunAttack = 0.5f, timeGunIdle = 0.5f, timeGunDead = 1.0f;
  eng::SkeletonAnimation* skeletonGun = nullptr;
  eng::SkeletonAnimation* skeletonFront = nullptr;
  eng::SkeletonAnimation* skeletonMain = nullptr;
  eng::SkeletonAnimation* skeletonEnergy = nullptr;
  eng::ProgressTimer* progressBlood = nullptr;
  eng::Sprite* spriteBloodFrame = nullptr;
  eng::Label* labelStage = nullptr;
  eng::Sprite* spriteStageText = nullptr;

 protected:
  ObjectCastle() = default;

 private:
  void initGate();
  void initBase();
};
