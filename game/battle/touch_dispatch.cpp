/// @file touch_dispatch.cpp Where a touch on the battle goes: the debounce, the pause panel, the
/// tutorial, the auto switch, the leader skill, the five purchase buttons and the General.
/// Areas are the nodes' bounding boxes. The battle never claims the touch.
#include "audio/control_audio.h"
#include "battle/scene_play.h"
#include "battle/units/object_buy.h"
#include "battle/units/object_castle.h"
#include "shell/control_data.h"
#include "shell/economy.h"
#include "shell/store_keys.h"

namespace {

bool touches(const eng::Node* node, eng::Vec2 p) {
  return node && node->getBoundingBox().containsPoint(p);
}

}  // namespace

bool ScenePlay::onTouchBegan(eng::Touch& touch) {
  if (touchSpeed(touch.getLocation())) return false;
  if (isLoadGames || !isTouchReady) return false;
  // At most one touch per 0.1 s of simulation.
  isTouchReady = false;
  timeTouch = 0;
  const eng::Vec2 p = touch.getLocation();
  if (layerPause && layerPause->isVisible()) return false;
  // A won defence stage is over though both castles stand: nothing is sold any more.
  if (isDefenseWin || isShowReward) return false;
  if (isTutorialPlay) {
    touchTutorial(p);
    return false;
  }
  if (touches(buttonAuto, p)) {
    ControlAudio::runSoundButton();
    loadAuto();
    return false;
  }
  // The leader skill is not sold for a battle that is already decided; the touch then goes on
  // to the purchase buttons either way.
  const bool bothStand =
      castleRobot && castleZombie && castleRobot->varBlood >= 1 && castleZombie->varBlood >= 1;
  if (!isSkillLeader && bothStand && touches(spriteSkillLeader, p))
    buttonSkillLeader(spriteSkillLeader);
  if (!isAutoPlay) {
    for (int k = 0; k < static_cast<int>(arrObjectBuy.size()); ++k) {
      const ObjectBuy* button = arrObjectBuy[static_cast<std::size_t>(k)];
      if (touches(button, p) && button->varCost <= varEnergy) {
        updateBornRobot(k, true);
        return false;
      }
    }
  }
  if (timeGeneral >= 60 && touches(buttonGeneral, p) &&
      economy::canBuy(economy::coins(), varCostGeneral)) {
    updateBornRobot(5, true);
  }
  return false;
}

void ScenePlay::touchTutorial(eng::Vec2 p) {
  const ObjectBuy* first = arrObjectBuy[0];
  if (!touches(first, p)) return;
  isTutorialPlay = false;
  keys::write(keys::kBattleTutorial, false);
  if (nodeTutorial) {
    nodeTutorial->removeFromParent();
    nodeTutorial = nullptr;
  }
  if (first->varCost <= varEnergy) updateBornRobot(0, true);
}

void ScenePlay::onKeyReleased(eng::KeyCode) {
  buttonPause(nullptr);
}
