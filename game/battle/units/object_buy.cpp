/// @file object_buy.cpp A purchase button: its picture, flash overlay and price label.
#include "battle/units/object_buy.h"

#include <string>

#include "audio/control_audio.h"
#include "battle/ui_parts.h"
#include "eng/actions.h"
#include "shell/palette.h"

namespace {

// The buttons stand in one row, 170 apart: kind 0 at x = 385, kind 4 at 385 + 680 = 1065.
eng::Vec2 buttonPosition(int kind) {
  return {385.0f + 170.0f * static_cast<float>(kind), 190.0f};
}

void removeIfAttached(const std::weak_ptr<eng::Node>& ref) {
  if (const auto node = ref.lock(); node && node->getParent()) node->removeFromParent();
}

}  // namespace

ObjectBuy* ObjectBuy::create(eng::Node* parent, int kind) {
  if (!parent) return nullptr;
  // The constructor is protected, so std::make_shared cannot reach it. From addChild on the parent
  // shares ownership, and the caller gets a borrowed pointer.
  std::shared_ptr<ObjectBuy> button(new ObjectBuy());
  ObjectBuy* raw = button.get();
  raw->setTexture("play/ic" + std::to_string(kind) + ".png");
  raw->kindRobot = kind;
  raw->isEnable = true;
  raw->setPosition(buttonPosition(kind));
  raw->setColor(eng::Color3B::white());
  raw->nodeParent = parent;
  parent->addChild(button, 1);

  // The flash is a sibling of the button, not its child, lying one layer above it and invisible
  // until actionTouch fades it in.
  auto effect = eng::Sprite::create("play/ei.png");
  effect->setPosition(buttonPosition(kind));
  effect->setOpacity(0);
  effect->setPace(1);  // the button's flash is the interface's
  raw->spriteEffect = effect.get();
  // The weak reference must be taken before the move below; the destructor relies on it, not on
  // the raw pointer.
  raw->effectRef_ = effect;
  parent->addChild(std::move(effect), 2);

  raw->varCost = 100;
  auto label = battleui::makeLabel(std::to_string(raw->varCost), 30, palette::kCyan);
  label->setPosition(buttonPosition(kind).x, 150.0f);
  raw->labelCost = label.get();
  raw->labelRef_ = label;
  parent->addChild(std::move(label), 1);
  return raw;
}

ObjectBuy::~ObjectBuy() {
  removeIfAttached(effectRef_);
  removeIfAttached(labelRef_);
}

// isEnable remembers which colour is showing, so the tint is set only when the state flips. With a
// price of 100, energy 99 greys the button and 100 turns it white again.
void ObjectBuy::updateSchedule(float, int energy) {
  if (isEnable && varCost > energy) {
    setColor(palette::kGrey);
    isEnable = false;
  } else if (!isEnable && energy >= varCost) {
    setColor(eng::Color3B::white());
    isEnable = true;
  }
}

void ObjectBuy::actionTouch() {
  if (spriteEffect) {
    // A quick second touch restarts the flash, so two sequences never pull at the same opacity.
    spriteEffect->stopAllActions();
    spriteEffect->runAction(
        eng::Sequence::create({eng::FadeIn::create(0.1f), eng::FadeOut::create(0.1f)}));
  }
  ControlAudio::runSoundCallSoldier();
}
