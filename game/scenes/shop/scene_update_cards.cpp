/// @file scene_update_cards.cpp The ten item cards on their sliding strip: building them,
/// refreshing one after a purchase, refreshing every lock, and paging through them.
#include <cstdio>
#include <string>

#include "eng/actions.h"
#include "scenes/shop/scene_update.h"
#include "shell/control_data.h"
#include "shell/game_font.h"
#include "shell/palette.h"
#include "shell/store_keys.h"

namespace {

constexpr eng::Color3B kOrange{255, 127, 0};
constexpr eng::Color3B kMagenta{255, 0, 255};
constexpr int kCommander = 9;
constexpr int kFactory = 6;
// Items below this number have both damage and hit points and index the arrRobot tables directly;
// the others have a single value.
constexpr int kSoldierItems = ControlData::NUM_ROBOT;
// The x a value label moves to once its card reaches the maximum and the step label beside it is
// hidden.
constexpr float kValueXAtMax = 160;

// Only a cast for indexing, with no range check: a negative number would become a huge index, so
// callers must pass 0 to 9.
std::size_t at(int i) {
  return static_cast<std::size_t>(i);
}

bool hasHitPoints(int item) {
  return item < kSoldierItems;
}

/// The value a card shows: [0] damage or the item's only value, [1] hit points.
std::int32_t itemValue(int item, int which) {
  if (hasHitPoints(item)) {
    return which == 0 ? ControlData::arrRobotDamage[at(item)]
                      : ControlData::arrRobotBlood[at(item)];
  }
  // Reached only by items without hit points. The parameter which plays no part here, as these
  // cards have no second label to fill; the Commander takes the default branch.
  switch (item) {
    case 6:
      return ControlData::varEnergyHouse;
    case 7:
      return ControlData::varBloodCastle;
    case 8:
      return ControlData::varTulletDame;
    default:
      return ControlData::varLeaderPercent;
  }
}

// The format must hold exactly one %d. The longest text, a sign, an eleven-character number and a
// percent sign, needs 14 bytes with its terminator, well within the buffer.
std::string formatInt(const char* format, std::int32_t v) {
  char text[32];
  std::snprintf(text, sizeof text, format, static_cast<int>(v));
  return text;
}

// The doubled percent sign prints a single one, so a Commander value of 5 reads "5%" and any other
// item's reads "5".
std::string valueText(int item, int which) {
  return formatInt(item == kCommander ? "%d%%" : "%d", itemValue(item, which));
}

// The columns of arrAddData follow the same order as itemValue: 0 for the first value, 1 for hit
// points.
std::string stepText(int item, int which) {
  return formatInt(item == kCommander ? "+%d%%" : "+%d",
                   ControlData::arrAddData[at(item)][at(which)]);
}

eng::Label* addLabel(eng::Node& parent, const std::string& text, float size, eng::Vec2 pos,
                     eng::Color3B color, eng::Vec2 anchor, int z = 0) {
  auto label = eng::Label::createWithTTF(text, shell::kGameFont, size);
  label->setAnchorPoint(anchor);
  label->setPosition(pos);
  label->setColor(color);
  // Taken before the move, which hands the label to its parent and leaves the local pointer empty.
  // The returned pointer does not own the label and is good only while the parent keeps it.
  eng::Label* raw = label.get();
  parent.addChild(std::move(label), z);
  return raw;
}

void addPicture(eng::Node& parent, const std::string& file, eng::Vec2 pos) {
  auto sprite = eng::Sprite::create(file);
  sprite->setAnchorPoint({0, 0});
  sprite->setPosition(pos);
  parent.addChild(std::move(sprite));
}

const char* firstValueIcon(int item) {
  switch (item) {
    case 4:
      return "upgrade/ich.png";
    case 6:
      return "upgrade/ice.png";
    case 7:
      return "upgrade/ichp.png";
    default:
      return "upgrade/ica.png";
  }
}

struct FigurePlace {
  eng::Vec2 pos;
  float scale;
};

// The tests run upwards, so each needs only its upper bound: items 6 and 7 reach the third one
// because 0 to 5 have already returned, and item 9 falls through to the last line.
FigurePlace figurePlace(int item) {
  if (item <= 4) return {{170, 340}, 2.0f};
  if (item == 5) return {{170, 340}, 0.7f};
  if (item <= 7) return {{180, 350}, 0.6f};
  if (item == 8) return {{180, 330}, 1.0f};
  return {{180, 100}, 1.0f};
}

void addFigure(eng::Node& card, int item) {
  // Each item owns four consecutive entries. Item 3 starts at 12: skeleton file at 12, atlas at
  // 13, skin at 14 and animation at 15.
  const auto r = at(item * 4);
  const auto& files = SceneUpdate::arrFileSpine;
  auto figure = eng::SkeletonAnimation::createWithJsonFile(files[r], files[r + 1], 1.0f);
  figure->setSkin(files[r + 2]);
  figure->setAnimation(0, files[r + 3], true);
  const FigurePlace place = figurePlace(item);
  figure->setPosition(place.pos);
  figure->setScale(place.scale);
  card.addChild(std::move(figure), 2);
}

std::shared_ptr<eng::Action> blinkForever() {
  return eng::RepeatForever::create(
      eng::Sequence::create({eng::FadeIn::create(0.2f), eng::FadeOut::create(0.2f)}));
}

// Accepts null because a card built at its maximum level never gets a buy menu, price, coin or
// lock, and those array entries stay null.
void setShown(eng::Node* node, bool visible) {
  if (node) node->setVisible(visible);
}

}  // namespace

// The cards are children of one strip, so paging moves a single node. The strip's order, 1, keeps
// the cards below the header and the arrows as they slide.
void SceneUpdate::initFileDesign() {
  inPage = 0;
  auto strip = eng::LayerColor::create(eng::Color4B{0, 0, 0, 255}, 2, 2);
  strip->setPosition(0, 0);
  layerItems = strip.get();
  addChild(std::move(strip), 1);
  for (int i = 0; i < NUM_ITEM; ++i) initItemCard(i);
}

void SceneUpdate::initItemCard(int i) {
  const std::int32_t level = levelOf(i);
  const int max = arrObjectLevelMax[at(i)];
  auto sprite = eng::Sprite::create("upgrade/tab_character.png");
  // With the strip at 0, cards 0, 1 and 2 stand at x 240, 640 and 1040. On page 7 the strip is at
  // -2800 and cards 7, 8 and 9 take those same places.
  sprite->setPosition(240 + PAGE_WIDTH * static_cast<float>(i), 384);
  eng::Sprite& card = *sprite;
  arrTabItem[at(i)] = sprite.get();
  layerItems->addChild(std::move(sprite), 1);

  const std::string lv = "LV " + std::to_string(level) + "/" + std::to_string(max);
  arrLabelLv[at(i)] = addLabel(card, lv, 20, {40, 450}, kOrange, {0, 0}, 3);
  arrLabelNext[at(i)] = addLabel(card, "NEXT LEVEL", 20, {40, 88}, palette::kBlue, {0, 0}, 3);
  addLabel(card, arrNameUpgrade[at(i)], 20, {135, 490}, eng::Color3B::white(), {0.5f, 0.5f});
  eng::Label* about =
      addLabel(card, arrDescription[at(i)], 20, {170, 160}, palette::kBlue, {0.5f, 0.5f});
  about->setWidth(260);
  addFigure(card, i);
  initItemValues(i, card);

  // Only a card that can still be upgraded gets purchase nodes. Later refreshes must therefore
  // check those pointers before using them.
  if (level < max) {
    initItemBuy(i, card, level);
  } else {
    showMaxLevel(i);
  }
}

void SceneUpdate::initItemValues(int i, eng::Sprite& card) {
  addPicture(card, firstValueIcon(i), {40, 260});
  const float x = i == kFactory ? 180 : 140;
  arrLabelValue[at(i)][0] = addLabel(card, valueText(i, 0), 25, {x, 260}, palette::kCyan, {0, 0});
  arrLabelAdd[at(i)][0] =
      addLabel(card, stepText(i, 0), 25, {300, 260}, palette::kCoinGreen, {1, 0});
  // For the remaining items the second value and step labels stay null, which showItemValues and
  // loadDesignItem test for.
  if (!hasHitPoints(i)) return;
  addPicture(card, "upgrade/ichp.png", {40, 210});
  arrLabelValue[at(i)][1] = addLabel(card, valueText(i, 1), 25, {140, 210}, palette::kCyan, {0, 0});
  arrLabelAdd[at(i)][1] =
      addLabel(card, stepText(i, 1), 25, {300, 210}, palette::kCoinGreen, {1, 0});
}

void SceneUpdate::initItemBuy(int i, eng::Sprite& card, int level) {
  auto buy = eng::MenuItemImage::create("upgrade/bu0.png", "upgrade/bu1.png",
                                        [this](eng::MenuItem* s) { buttonBuy(s); });
  // The tag carries the item number to buttonBuy, which is how one handler serves all the cards.
  buy->setTag(i);
  buy->setPosition(162, 50);
  auto menu = eng::Menu::create({std::move(buy)});
  arrMenuBuy[at(i)] = menu.get();
  card.addChild(std::move(menu));

  const int price = costUpgrade(i, level);
  arrLabelCost[at(i)] =
      addLabel(card, std::to_string(price), 30, {120, 47}, palette::kCoinGreen, {0, 0.5f}, 2);
  auto coin = eng::Sprite::create("play/icon_money.png");
  coin->setScale(0.5f);
  coin->setPosition(100, 47);
  arrIconMoney[at(i)] = coin.get();
  card.addChild(std::move(coin), 2);
  auto lock = eng::Sprite::create("upgrade/bu3.png");
  lock->setPosition(162, 50);
  // Coins equal to the price leave the card unlocked. The lock is only a picture: buttonBuy does
  // its own price check and opens the coin-pack panel when the coins fall short.
  lock->setVisible(ControlData::varMoneyGame < price);
  arrLockBuy[at(i)] = lock.get();
  card.addChild(std::move(lock), 3);
}

void SceneUpdate::showMaxLevel(int i) {
  eng::Label* next = arrLabelNext[at(i)];
  if (!next) return;
  next->setString("MAX LEVEL");
  next->setColor(kMagenta);
  // Stops an earlier blink first, so that repeated calls do not pile up several fades on one
  // label.
  next->stopAllActions();
  next->runAction(blinkForever());
}

void SceneUpdate::showItemValues(int i) {
  for (int which = 0; which < 2; ++which) {
    if (eng::Label* label = arrLabelValue[at(i)][at(which)]) {
      label->setString(valueText(i, which));
    }
  }
}

void SceneUpdate::showItemPrice(int i, int level) {
  const int price = costUpgrade(i, level);
  if (eng::Label* cost = arrLabelCost[at(i)]) cost->setString(std::to_string(price));
  setShown(arrLockBuy[at(i)], ControlData::varMoneyGame < price);
}

// buttonBuy calls this after storing the new level and after ControlData::loadObject, because the
// level comes from the store and the values from ControlData; called earlier, it would show the
// old ones.
void SceneUpdate::loadDesignItem(int i) {
  if (i < 0 || i >= NUM_ITEM || !arrTabItem[at(i)]) return;
  auto effect = eng::SkeletonAnimation::createWithJsonFile("spine/effect_upgrade.json",
                                                           "spine/effect_upgrade.atlas", 1.0f);
  effect->setSkin("default");
  effect->setAnimation(0, "upgrade", false);
  effect->setPosition(170, 320);
  // The effect plays once and removes itself after a second; otherwise each purchase would leave
  // another finished skeleton on the card.
  effect->runAction(
      eng::Sequence::create({eng::DelayTime::create(1.0f), eng::RemoveSelf::create()}));
  arrTabItem[at(i)]->addChild(std::move(effect), 2);

  const int max = arrObjectLevelMax[at(i)];
  std::int32_t level = levelOf(i);
  // The local copy is lowered together with the stored one, so the text and the maximum test below
  // work with the corrected level.
  if (level > max) {
    keys::write(keys::upgradeLevel(i), max);
    level = max;
  }
  if (eng::Label* lv = arrLabelLv[at(i)]) {
    lv->setString("LV " + std::to_string(level) + "/" + std::to_string(max));
  }
  showItemValues(i);
  if (level < max) {
    showItemPrice(i, level);
    return;
  }
  showMaxLevel(i);
  // Takes away the button but keeps the empty menu, so arrMenuBuy stays valid. This can run inside
  // that button's own callback, through buttonBuy, which no longer uses its sender by then.
  if (eng::Menu* menu = arrMenuBuy[at(i)]) menu->removeAllChildren();
  setShown(arrLabelCost[at(i)], false);
  setShown(arrIconMoney[at(i)], false);
  setShown(arrLockBuy[at(i)], false);
  for (int which = 0; which < 2; ++which) {
    setShown(arrLabelAdd[at(i)][at(which)], false);
    if (eng::Label* value = arrLabelValue[at(i)][at(which)]) {
      // Only x changes; y is kept because the two values sit on different rows, 260 and 210.
      value->setPosition(kValueXAtMax, value->getPositionY());
    }
  }
}

// Any change in coins can alter what is affordable on every card, so this runs after a purchase
// and after a coin pack. Cards at their maximum are skipped, or a lock could reappear where
// nothing is for sale.
void SceneUpdate::loadAllItem() {
  for (int i = 0; i < NUM_ITEM; ++i) {
    const std::int32_t level = levelOf(i);
    if (level >= arrObjectLevelMax[at(i)]) continue;
    setShown(arrLockBuy[at(i)], costUpgrade(i, level) > ControlData::varMoneyGame);
  }
}

void SceneUpdate::buttonRight(eng::MenuItem*) {
  if (!isFrameReady() || panelBuyCard.isShown()) return;
  ++inPage;
  // Going from page 5 to 6 keeps the arrow white; from 6 to 7 greys it. A further press makes 8,
  // which is put back to 7, so the strip stays at its end.
  if (inPage > PAGE_LAST - 1) {
    inPage = PAGE_LAST;
    itemRight->setColor(palette::kGrey);
  } else {
    itemRight->setColor(eng::Color3B::white());
  }
  itemLeft->setColor(eng::Color3B::white());
  movePage();
}

void SceneUpdate::buttonLeft(eng::MenuItem*) {
  if (!isFrameReady() || panelBuyCard.isShown()) return;
  --inPage;
  if (inPage < 0) {
    inPage = 0;
    itemLeft->setColor(palette::kGrey);
  } else {
    itemLeft->setColor(eng::Color3B::white());
  }
  // After a step left the page is at most 6, so there is always somewhere to go on the right.
  itemRight->setColor(eng::Color3B::white());
  movePage();
}

void SceneUpdate::movePage() {
  // A press during the slide starts the next slide from where the strip is.
  layerItems->stopAllActions();
  // The target is absolute, computed from inPage (page 3 gives x -1200), so an interrupted slide
  // leaves no offset behind.
  layerItems->runAction(
      eng::MoveTo::create(PAGE_MOVE_TIME, {-PAGE_WIDTH * static_cast<float>(inPage), 0}));
}
