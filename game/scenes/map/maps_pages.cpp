/// @file maps_pages.cpp The map pages: five level icons with their numbers, the boss portrait,
/// the cursor and glow on the frontier, the end marker, and the page arrows.
#include <algorithm>
#include <cstdio>

#include "eng/actions.h"
#include "scenes/map/scene_maps.h"
#include "shell/game_font.h"
#include "shell/palette.h"

namespace {

// Draws one page of the world map with a fixed set of nodes that is reused when the page changes.
// initPageGraphics builds the nodes once and keeps plain pointers to them, while the scene graph
// owns them. loadImg then fills them for the page in inMaps, with positions from arrMapsData and
// looks chosen by levelCurrent. The arrow handlers change inMaps and call loadImg again. The table
// must be read and the nodes built before the first loadImg.
constexpr eng::Color3B kBossColor{255, 255, 0};
constexpr eng::Color3B kWhite{255, 255, 255};
constexpr eng::Vec2 kOffScreen{-200, 100};
constexpr eng::Vec2 kEndHidden{640, -500};
constexpr eng::Vec2 kEndShown{640, 200};
constexpr eng::Vec2 kEndCursor{652, 312};
constexpr float kCursorAbove = 60;
constexpr int kZIcon = 2;
constexpr int kZGlow = 1;

std::shared_ptr<eng::Label> levelNumber(float size) {
  auto label = eng::Label::createWithTTF("00", shell::kGameFont, size);
  label->setPosition(50, 50);
  return label;
}

/// "01" .. "09", then "10" .. "45".
std::string twoDigits(int level) {
  char text[16];
  std::snprintf(text, sizeof text, level > 9 ? "%d" : "0%d", level);
  return text;
}

// With current at 7, level 6 gets ic0, level 7 ic1 and the boss level 10 ibc2. At 46 none of the
// levels 1 to 45 matches, so they all show their 0 picture.
const char* iconPicture(bool boss, int level, int current) {
  if (level < current) return boss ? "maps/ibc0.png" : "maps/ic0.png";
  if (level == current) return boss ? "maps/ibc1.png" : "maps/ic1.png";
  return boss ? "maps/ibc2.png" : "maps/ic2.png";
}

}  // namespace

void SceneMaps::initPageGraphics() {
  auto end = eng::Sprite::create("maps/ics.png");
  end->setPosition(kEndHidden);
  spriteEndFinish = end.get();
  addChild(end, kZIcon);

  for (int j = 0; j < LEVEL_PAGE; ++j) {
    auto icon = eng::Sprite::create("maps/ic0.png");
    arrIconLevel[static_cast<std::size_t>(j)] = icon.get();
    // arrLabelLevel has one entry fewer than arrIconLevel, so the last slot is skipped; its larger
    // number is made below.
    if (j < LEVEL_PAGE - 1) {
      auto number = levelNumber(22);
      number->setColor(palette::kCyan);
      arrLabelLevel[static_cast<std::size_t>(j)] = number.get();
      icon->addChild(number);
    }
    addChild(icon, kZIcon);
  }

  eng::Sprite& boss = *arrIconLevel[LEVEL_PAGE - 1];
  auto bossNumber = levelNumber(30);
  labelLevelBoss = bossNumber.get();
  boss.addChild(bossNumber);
  auto tab = eng::Sprite::create("maps/tab_icon_boss.png");
  tab->setAnchorPoint({0.5f, 0});
  tab->setPosition(50, 60);
  tab->setBlendMode(eng::BlendMode::Additive);
  boss.addChild(tab);
  auto portrait = eng::Sprite::create(arrFileBossIcon[0]);
  portrait->setPosition(50, 160);
  spriteBossIcon = portrait.get();
  boss.addChild(portrait);

  auto glow = eng::Sprite::create("maps/els.png");
  glow->setBlendMode(eng::BlendMode::Additive);
  glow->setPosition(kOffScreen);
  glow->runAction(eng::RepeatForever::create(
      eng::Sequence::create({eng::ScaleTo::create(0.3f, 1.2f), eng::ScaleTo::create(0.3f, 0.6f)})));
  spriteLevelGlow = glow.get();
  addChild(glow, kZGlow);
}

void SceneMaps::loadImg() {
  if (!arrIconLevel[0] || !labelLevelBoss || !spriteBossIcon) return;
  const int e = std::clamp(inMaps, 0, NUM_PAGE - 1);
  int cursorSlot = -1;
  for (int j = 0; j < LEVEL_PAGE; ++j) {
    const auto slot = static_cast<std::size_t>(j);
    // Page 2, slot 3 gives level 5 * 2 + 3 + 1 = 14, found in row 13 because the table counts from
    // 0.
    const int i = LEVEL_PAGE * e + j + 1;
    const bool boss = j == LEVEL_PAGE - 1;
    eng::Sprite& icon = *arrIconLevel[slot];
    // The touch code reads the level back from this tag, so it has to change with the page.
    icon.setTag(i);
    icon.setTexture(iconPicture(boss, i, levelCurrent));
    if (i == levelCurrent) cursorSlot = j;
    eng::Label& number = boss ? *labelLevelBoss : *arrLabelLevel[slot];
    number.setColor(boss ? kBossColor : palette::kCyan);
    number.setString(twoDigits(i));
    const MapsRecord& record = arrMapsData[static_cast<std::size_t>(LEVEL_PAGE * e + j)];
    icon.setPosition(static_cast<float>(record[1]), static_cast<float>(record[2]));
  }

  // The slot stays -1 when the frontier is on another page, and also at 46, which has no icon.
  if (cursorSlot >= 0) {
    const eng::Vec2 at = arrIconLevel[static_cast<std::size_t>(cursorSlot)]->getPosition();
    if (spriteCursor) spriteCursor->setPosition(at.x, at.y + kCursorAbove);
    if (spriteLevelGlow) spriteLevelGlow->setPosition(at);
  } else {
    if (spriteCursor) spriteCursor->setPosition(kOffScreen);
    if (spriteLevelGlow) spriteLevelGlow->setPosition(kOffScreen);
  }
  spriteBossIcon->setTexture(arrFileBossIcon[static_cast<std::size_t>(e)]);

  // Greying only recolours an arrow: it stays pressable, and the page stays in range.
  if (e == 0) {
    if (itemLeft) itemLeft->setColor(palette::kGrey);
  } else if (e < NUM_PAGE - 1) {
    // The end pages grey one arrow and leave the other alone. Paging moves one page at a time, so
    // leaving either end passes here and restores both.
    if (itemLeft) itemLeft->setColor(kWhite);
    if (itemRight) itemRight->setColor(kWhite);
  } else if (itemRight) {
    itemRight->setColor(palette::kGrey);
  }
  spriteBossIcon->setPosition(e == NUM_PAGE - 1 ? 70 : 50, 160);
  if (spriteEndFinish && e < NUM_PAGE - 1) spriteEndFinish->setPosition(kEndHidden);
  // Has to follow the placement above: 46 matches no slot, so the cursor was just parked off
  // screen.
  if (e == NUM_PAGE - 1 && levelCurrent >= LEVEL_END) {
    if (spriteEndFinish) spriteEndFinish->setPosition(kEndShown);
    if (spriteCursor) spriteCursor->setPosition(kEndCursor);
  }
}

void SceneMaps::buttonLeft(eng::MenuItem*) {
  if (!isMenuReady()) return;
  inMaps = std::max(inMaps - 1, 0);
  loadImg();
}

void SceneMaps::buttonRight(eng::MenuItem*) {
  if (!isMenuReady()) return;
  inMaps = std::min(inMaps + 1, NUM_PAGE - 1);
  loadImg();
}
