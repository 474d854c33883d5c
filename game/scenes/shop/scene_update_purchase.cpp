/// @file scene_update_purchase.cpp Buying the next level of an item: the price check, the coins,
/// the stored level, and the unit statistics recomputed at once for the next battle.
#include "audio/control_audio.h"
#include "scenes/shop/scene_update.h"
#include "shell/control_data.h"
#include "shell/economy.h"
#include "shell/safe_math.h"
#include "shell/store_keys.h"

namespace {

/// The item the tutorial lets the player buy.
constexpr int kTutorialItem = 0;

}  // namespace

void SceneUpdate::buttonBuy(eng::MenuItem* sender) {
  // Under the open coin-pack panel the cards are only dimmed, not covered: a touch that misses
  // the panel's frame must not buy what lies beneath.
  if (!sender || !isReadyUpdate || panelBuyCard.isShown()) return;
  const int item = sender->getTag();
  if (item < 0 || item >= NUM_ITEM) return;
  const std::int32_t level = levelOf(item);
  if (isTutorialUpdate) {
    if (item != kTutorialItem || stepTutorial != 0) return;
    stepTutorial = 1;
    if (nodeTutorial) nodeTutorial->setVisible(false);
    // The tutorial pays whatever the first level costs, affordable or not; the coins reach the
    // store with the next write of "z" elsewhere.
    economy::pay(costUpgrade(kTutorialItem, level), economy::Keep::Memory);
  } else {
    if (level >= arrObjectLevelMax[static_cast<std::size_t>(item)]) return;
    if (!economy::spend(costUpgrade(item, level), economy::Keep::Memory)) {
      displayBuyCard();
      return;
    }
  }
  keys::write(keys::upgradeLevel(item), safe::satAdd(level, 1));
  // The level and the coins paid for it reach the disk together, before the purchase is shown.
  // The tutorial's coins are not stored, so they are not reported as saved either.
  if (isTutorialUpdate) {
    keys::flush();
  } else {
    economy::store();
    economy::save();
  }
  showMoney();
  ControlData::loadObject();
  ControlAudio::runSoundUpdate();
  loadDesignItem(item);
  loadAllItem();
}
