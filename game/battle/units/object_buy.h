/// @file object_buy.h One purchase button of the battle's bar (soldier kinds 0..4).
#pragma once

#include <memory>

#include "eng/label.h"
#include "eng/sprite.h"

class ObjectBuy : public eng::Sprite {
 public:
  /// Builds the button of kind k with its flash overlay and price label on the parent.
  static ObjectBuy* create(eng::Node* parent, int kind);
  /// Takes the flash overlay and the price label off the scene with the button.
  ~ObjectBuy() override;

  /// White when energy covers the price, grey (166, 166, 166) otherwise.
  void updateSchedule(float dt, int energy);
  /// Purchase feedback: the flash and the soldier-call sound window.
  void actionTouch();

  bool isEnable = true;
  int kindRobot = 0;
  int varCost = 100;
  eng::Sprite* spriteEffect = nullptr;
  eng::Label* labelCost = nullptr;
  eng::Node* nodeParent = nullptr;

 protected:
  ObjectBuy() = default;

 private:
  // The siblings may already be gone when the button dies with its scene.
  std::weak_ptr<eng::Node> effectRef_;
  std::weak_ptr<eng::Node> labelRef_;
};
