/// @file object_castle.h The two ends of the field: the player's base with its gun (side flag
/// true) and the zombies' gate (false).
#pragma once

#include "battle/units/unit_effects.h"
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
  template <class T>
  friend T* units::createInLayer(eng::Node* layer);

 private:
  void initGate();
  void initBase();
  /// The hit-point bar: its frame and the fill growing from the midpoint.
  void initBar(const char* frame, eng::Vec2 frameAnchor, eng::Vec2 framePos, int frameZ,
               const char* fill, bool mirrored, eng::Vec2 fillAnchor, eng::Vec2 fillPos);
  /// The castle has just fallen: sounds, animations, and the banner 2 s later.
  void runDestroyed();
  /// Plays an animation once on the turret (campaign) or a building, when it is there.
  static void playOnce(eng::SkeletonAnimation* node, const char* animation);
  static void playLoop(eng::SkeletonAnimation* node, const char* animation);

  units::LayerNode<eng::SkeletonAnimation> holdGun_;
  units::LayerNode<eng::SkeletonAnimation> holdFront_;
  units::LayerNode<eng::SkeletonAnimation> holdMain_;
  units::LayerNode<eng::SkeletonAnimation> holdEnergy_;
  units::LayerNode<eng::ProgressTimer> holdBar_;
  units::LayerNode<eng::Sprite> holdBarFrame_;
  units::LayerNode<eng::Label> holdStage_;
  units::LayerNode<eng::Sprite> holdStageText_;
};
