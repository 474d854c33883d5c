/// @file maps_menu.cpp The map's fixed menu: header, coin count, the buttons around the map
/// (upgrade, rate, download, sound, defence, back, add coins, page arrows, free coins), the
/// cursor, and the sound switch.
#include <cstdio>

#include "audio/control_audio.h"
#include "eng/actions.h"
#include "scenes/map/maps_widgets.h"
#include "scenes/map/scene_maps.h"
#include "shell/control_data.h"
#include "shell/palette.h"
#include "shell/store_keys.h"

namespace {

// Opacity of the sound button's picture while pressed; at rest it is 0, so only spriteAudio shows.
constexpr std::uint8_t kPressedOpacity = 160;
// One above the header, so the title and the coin picture are drawn over it. The coin count and
// the cursor share the header's own level and rely on being added after it.
constexpr int kZMenu = 5;
constexpr int kZHeader = 4;

}  // namespace

// The fields set here are plain pointers beside local shared ones, so each node must be given to
// the menu or the layer before the method returns.
void SceneMaps::initMenuButtonInGame() {
  auto menu = eng::Menu::create();
  auto upgrade = maps::dimmedButton("maps/button_upgrade.png", {150, 120},
                                    [this](eng::MenuItem* s) { buttonUpdate(s); });
  // A steady pulse: 0.1 s up to 105 % and 0.1 s back, without end.
  upgrade->runAction(eng::RepeatForever::create(
      eng::Sequence::create({eng::EaseBounceOut::create(eng::ScaleTo::create(0.1f, 1.05f)),
                             eng::EaseBounceOut::create(eng::ScaleTo::create(0.1f, 1.0f))})));
  itemUpdate = upgrade.get();
  menu->addItem(upgrade);
  menu->addItem(maps::dimmedButton("set/button_rate.png", {932, 712},
                                   [this](eng::MenuItem* s) { buttonRate(s); }));
  auto download = maps::dimmedButton("set/button_download.png", {1180, 712},
                                     [this](eng::MenuItem* s) { buttonDownload(s); });
  itemDownload = download.get();
  menu->addItem(download);
  // The sound button is an invisible touch area over the switch's picture.
  menu->addItem(maps::button(maps::picture("set/sa0.png", 0),
                             maps::picture("set/sa0.png", kPressedOpacity), {1057, 712},
                             [this](eng::MenuItem* s) { buttonAudio(s); }));
  auto audio = eng::Sprite::create("set/sa0.png");
  audio->setPosition(1057, 712);
  // Set before loadAudio is called, which does nothing while this pointer is null; the call then
  // swaps the picture if the music is off.
  spriteAudio = audio.get();
  addChild(audio, kZMenu);
  loadAudio();

  const std::int32_t g = keys::read(keys::kDefenseFrontier);
  std::shared_ptr<eng::Label> stageLabel;
  // Once the stored stage is past DEFENSE_MAX, neither the button nor its number is created, and
  // the two fields are not set here.
  if (g <= DEFENSE_MAX) {
    auto defense = maps::dimmedButton("maps/bmd.png", {1130, 120},
                                      [this](eng::MenuItem* s) { buttonModeDefense(s); });
    itemModeDefense = defense.get();
    menu->addItem(defense);
    char stage[32];
    // Pads to two digits: stage 7 shows as "07", stage 12 as "12".
    std::snprintf(stage, sizeof stage, g < 10 ? "0%d" : "%d", static_cast<int>(g));
    auto label = maps::text(stage, 40, palette::kBlue, {1185, 55});
    label->setAnchorPoint({0, 0});
    labelModeDefense = label.get();
    stageLabel = std::move(label);
  }
  menu->addItem(maps::dimmedButton(
      "maps/button_back.png", {34, 728}, [this](eng::MenuItem* s) { buttonBack(s); }, 80));
  menu->addItem(maps::button(maps::picture("maps/add_money00.png"),
                             maps::picture("maps/addmoney01.png"), {370, 710},
                             [this](eng::MenuItem* s) { buttonAdd(s); }));

  auto header = eng::Sprite::create("maps/header.png");
  header->setPosition(640, 708);
  addChild(header, kZHeader);
  addChild(maps::text("WORLD MAP", 36, palette::kBlue, {640, 715}), kZMenu);
  auto coin = eng::Sprite::create("play/icon_money.png");
  coin->setPosition(130, 710);
  addChild(coin, kZMenu);
  auto money = maps::text("", 32, palette::kCoinGreen, {180, 696});
  // Anchored at its lower left corner, so a longer count grows to the right, away from the coin
  // picture.
  money->setAnchorPoint({0, 0});
  labelMoney = money.get();
  addChild(money, kZHeader);
  showMoney();

  auto right = maps::button(maps::picture("upgrade/nb0.png"), maps::picture("upgrade/nb1.png"),
                            {1240, 384}, [this](eng::MenuItem* s) { buttonRight(s); });
  auto left = maps::button(maps::picture("upgrade/nb0.png", 255, true),
                           maps::picture("upgrade/nb1.png", 255, true), {40, 384},
                           [this](eng::MenuItem* s) { buttonLeft(s); });
  for (auto* arrow : {right.get(), left.get()}) arrow->setCascadeColorEnabled(true);
  itemRight = right.get();
  itemLeft = left.get();
  // The desktop's arrow keys and mouse wheel press the arrows.
  itemRight->bindShortcut(eng::Shortcut::PageNext);
  itemLeft->bindShortcut(eng::Shortcut::PagePrevious);
  menu->addItem(right, kZMenu);
  menu->addItem(left, kZMenu);
  // Starts above the 768-high screen, at the same place as kFreeVideoHidden in the coin shop code;
  // change both together.
  auto freeVideo = maps::dimmedButton("maps/bfc.png", {620, 900},
                                      [this](eng::MenuItem* s) { buttonFreeVideo(s); });
  // The tag is the shown flag that updateVideoAds reads: 0 hidden, 1 shown. With another value
  // here it would take the button for shown and not move it to y 630 when the cool-down ends.
  freeVideo->setTag(0);
  itemFreeVideo = freeVideo.get();
  menu->addItem(freeVideo, kZMenu);
  addChild(menu, kZMenu);
  // Added after the buttons so that it is drawn over the defence button.
  if (stageLabel) addChild(stageLabel, kZMenu);

  auto cursor = eng::Sprite::create("maps/curso.png");
  cursor->setPosition(-100, 160);
  // Only the width changes, to 1 % and back in 0.4 s, so the flat picture seems to turn about its
  // upright axis.
  cursor->runAction(eng::RepeatForever::create(eng::Sequence::create(
      {eng::ScaleTo::create(0.2f, 0.01f, 1), eng::ScaleTo::create(0.2f, 1, 1)})));
  spriteCursor = cursor.get();
  addChild(cursor, kZHeader);
}

void SceneMaps::loadAudio() {
  if (spriteAudio) spriteAudio->setTexture(ControlAudio::isMusic ? "set/sa0.png" : "set/sa1.png");
}

void SceneMaps::buttonAudio(eng::MenuItem*) {
  if (!isMenuReady()) return;
  // Flipped first, because loadAudio and the write at the end both use the new value.
  ControlAudio::isMusic = !ControlAudio::isMusic;
  loadAudio();
  ControlAudio::stopBackGround();
  // Called whichever way the switch went, after the old music is stopped.
  ControlAudio::runMusicMenu();
  // Written but not flushed here; the quit path flushes the store.
  keys::write(keys::kMusic, ControlAudio::isMusic);
}
