/// @file fast_forward.cpp The x2 switch beside the auto switch. While it is on, the battle layer
/// runs at pace 2: its simulation step, its units' timers, actions and skeletons and so the wave
/// and General clocks go through two frames of time per frame shown, each exactly as a frame of
/// its own, so the battle is the same step for step as at x1. The read-outs' animations, the
/// pause and reward panels and the toasts keep the shown pace (they set it themselves).
#include "audio/control_audio.h"
#include "battle/scene_play.h"
#include "battle/ui_parts.h"

namespace {

constexpr const char* kSpeedOff = "play/speed_off.png";
constexpr const char* kSpeedOn = "play/speed_on.png";

}  // namespace

void ScenePlay::initSpeed() {
  isFastForward = false;
  buttonSpeed = battleui::addSprite(*this, kSpeedOff, {840, 666}, 0);
  buttonSpeed->bindShortcut(eng::Shortcut::FastForward);  // the desktop's F key
}

void ScenePlay::loadSpeed() {
  isFastForward = !isFastForward;
  setPace(isFastForward ? 2 : 0);
  if (buttonSpeed) buttonSpeed->setTexture(isFastForward ? kSpeedOn : kSpeedOff);
}

bool ScenePlay::touchSpeed(eng::Vec2 p) {
  if (!buttonSpeed || !buttonSpeed->getBoundingBox().containsPoint(p)) return false;
  // The switch changes how fast the battle is shown, never the battle itself, so it takes no
  // turn of the touch debounce. It is dead under the pause panel, while the tutorial waits and
  // once the battle is decided.
  const bool paused = layerPause && layerPause->isVisible();
  const bool decided = isDefenseWin || isShowReward || !battleui::castlesStand(*this);
  if (isLoadGames || paused || isTutorialPlay || decided) return true;
  ControlAudio::runSoundButton();
  loadSpeed();
  return true;
}
