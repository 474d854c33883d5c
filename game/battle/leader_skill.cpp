/// @file leader_skill.cpp The leader skill: the Commander bought once per battle with coins,
/// after which every hit on a zombie by the soldiers and the gun is multiplied.
#include <algorithm>
#include <string>

#include "audio/control_audio.h"
#include "battle/scene_play.h"
#include "battle/ui_parts.h"
#include "eng/actions.h"
#include "shell/control_data.h"
#include "shell/economy.h"
#include "shell/palette.h"
#include "shell/safe_math.h"
#include "shell/store_keys.h"

namespace {

constexpr int kCommanderItem = 9;

std::int32_t leaderPrice() {
  return economy::leaderPrice(keys::read(keys::upgradeLevel(kCommanderItem)));
}

}  // namespace

void ScenePlay::initSkillLeader() {
  varDamagePercent = 1.0f;
  isSkillLeader = false;
  spriteSkillLeader = battleui::addSprite(*this, "play/isl.png", {1183, 86}, 20);

  // The price shown is the one of the battle's start; it is not refreshed.
  auto price = battleui::makeLabel(std::to_string(leaderPrice()), 24, {0, 255, 0});
  price->enableOutline({255, 0, 0, 255}, 2);
  price->setPosition(1092, 24);
  labelSkillLeader = price.get();
  addChild(std::move(price), 21);
  skeletonLeader = nullptr;
}

void ScenePlay::buttonSkillLeader(eng::Node*) {
  // A decided battle sells nothing: the coins would be spent and stored for a battle that is
  // already over.
  if (isSkillLeader || !battleui::castlesStand(*this)) return;
  const std::int32_t price = leaderPrice();
  if (!economy::spend(price, economy::Keep::Store)) {
    showNotEnoughMoney();
    return;
  }
  if (labelMoney) labelMoney->setString(std::to_string(ControlData::varMoneyGame));

  isSkillLeader = true;
  ControlAudio::runSoundCommandAppear();
  if (spriteSkillLeader) spriteSkillLeader->setColor(palette::kGrey);
  varDamagePercent =
      isModeDefense != 0 ? 1.1f : 1.0f + static_cast<float>(ControlData::varLeaderPercent) / 100.0f;

  auto leader = eng::SkeletonAnimation::createWithJsonFile("spine/commander.json",
                                                           "spine/commander.atlas", 1.0f);
  leader->setSkin("default");
  leader->setAnimation(0, "appear", false);
  leader->setPosition(300, 320);
  eng::SkeletonAnimation* raw = leader.get();
  leader->runAction(eng::Sequence::create(
      {eng::DelayTime::create(2.0f),
       eng::CallFunc::create([raw] { raw->setAnimation(0, "idle", true); })}));
  skeletonLeader = raw;
  addChild(std::move(leader), 20);
}
