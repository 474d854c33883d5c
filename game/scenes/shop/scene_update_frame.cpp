/// @file scene_update_frame.cpp The shop's frame: background, header, coin read-out, the back,
/// rate, download and sound buttons, the add-coins button and the paging arrows.
#include <string>

#include "audio/control_audio.h"
#include "bridge/trade_helper.h"
#include "eng/director.h"
#include "scenes/common/progress_notice.h"
#include "scenes/map/scene_maps.h"
#include "scenes/shop/scene_update.h"
#include "shell/control_data.h"
#include "shell/game_font.h"
#include "shell/palette.h"
#include "shell/safe_math.h"
#include "shell/store_keys.h"

namespace {

constexpr std::uint8_t kPressedOpacity = 160;
// The header lies above the card strip, and the buttons, title and coin lie above the header.
constexpr int kZFrame = 5;
constexpr int kZHeader = 4;

std::shared_ptr<eng::Sprite> picture(const std::string& file, std::uint8_t opacity = 255,
                                     bool mirrored = false) {
  auto sprite = eng::Sprite::create(file);
  sprite->setOpacity(opacity);
  sprite->setFlippedX(mirrored);
  return sprite;
}

/// A button whose pressed look is its own picture, dimmed.
std::shared_ptr<eng::MenuItemSprite> dimmedButton(const std::string& file, eng::Vec2 at,
                                                  eng::MenuCallback cb) {
  // The picture is made twice because the normal and pressed looks are separate nodes, each with
  // its own opacity.
  auto item = eng::MenuItemSprite::create(picture(file), picture(file, kPressedOpacity), cb);
  item->setPosition(at);
  return item;
}

std::shared_ptr<eng::MenuItemSprite> twoPictureButton(const std::string& normal,
                                                      const std::string& pressed, eng::Vec2 at,
                                                      eng::MenuCallback cb, bool mirrored = false) {
  // Mirroring applies to both looks, which lets the left arrow reuse the right arrow's two files.
  auto item = eng::MenuItemSprite::create(picture(normal, 255, mirrored),
                                          picture(pressed, 255, mirrored), cb);
  item->setPosition(at);
  return item;
}

}  // namespace

// The scene's children own everything built here; the members keep plain pointers only to the
// nodes that are changed later. Those pointers have to be set before the helpers that use them
// run, as showMoney and loadAudio quietly skip a null node.
void SceneUpdate::initFrame() {
  auto background = eng::Sprite::create("bu.jpg");
  background->setScale(2);
  background->setPosition(640, 384);
  addChild(background, 0);

  auto header = eng::Sprite::create("maps/header.png");
  header->setPosition(640, 708);
  addChild(header, kZHeader);
  auto title = eng::Label::createWithTTF("UPGRADE", shell::kGameFont, 36);
  title->setPosition(640, 715);
  title->setColor(palette::kBlue);
  addChild(title, kZFrame);
  auto coin = eng::Sprite::create("play/icon_money.png");
  coin->setPosition(130, 710);
  addChild(coin, kZFrame);
  auto money = eng::Label::createWithTTF("", shell::kGameFont, 32);
  money->setAnchorPoint({0, 0});
  money->setPosition(180, 696);
  money->setColor(palette::kCoinGreen);
  // Set before showMoney is called below, which gives the label its first text; it is created
  // empty.
  labelMoney = money.get();
  addChild(money, kZHeader);
  showMoney();

  auto menu = eng::Menu::create();
  menu->addItem(
      dimmedButton("maps/button_back.png", {34, 728}, [this](eng::MenuItem* s) { buttonBack(s); }));
  menu->addItem(
      dimmedButton("set/button_rate.png", {932, 712}, [this](eng::MenuItem* s) { buttonRate(s); }));
  auto download = dimmedButton("set/button_download.png", {1180, 712},
                               [this](eng::MenuItem* s) { buttonDownload(s); });
  itemDownload = download.get();
  menu->addItem(download);
  // The sound button is an invisible touch area over the switch's picture.
  auto sound = eng::MenuItemSprite::create(picture("set/sa0.png", 0),
                                           picture("set/sa0.png", kPressedOpacity),
                                           [this](eng::MenuItem* s) { buttonAudio(s); });
  sound->setPosition(1057, 712);
  menu->addItem(sound);
  menu->addItem(twoPictureButton("maps/add_money00.png", "maps/addmoney01.png", {370, 710},
                                 [this](eng::MenuItem* s) { buttonAdd(s); }));
  auto right = twoPictureButton("upgrade/nb0.png", "upgrade/nb1.png", {1240, 384},
                                [this](eng::MenuItem* s) { buttonRight(s); });
  itemRight = right.get();
  menu->addItem(right, kZFrame);
  auto left = twoPictureButton(
      "upgrade/nb0.png", "upgrade/nb1.png", {40, 384}, [this](eng::MenuItem* s) { buttonLeft(s); },
      true);
  itemLeft = left.get();
  menu->addItem(left, kZFrame);
  // The desktop's arrow keys and mouse wheel press the arrows.
  itemRight->bindShortcut(eng::Shortcut::PageNext);
  itemLeft->bindShortcut(eng::Shortcut::PagePrevious);
  addChild(menu, kZFrame);

  auto audio = eng::Sprite::create("set/sa0.png");
  audio->setPosition(1057, 712);
  spriteAudio = audio.get();
  addChild(audio, kZFrame);
  // The sprite starts with the "on" picture whatever the setting, so it is matched to
  // ControlAudio::isMusic straight away.
  loadAudio();
}

// The label does not follow the coins by itself: whatever changes varMoneyGame in the shop has to
// call this, as buttonBuy and didPurchaseItem do. The progress notice is refreshed at the same
// moments.
void SceneUpdate::showMoney() {
  if (labelMoney) labelMoney->setString(std::to_string(ControlData::varMoneyGame));
  progress::showNotice(*this);
}

void SceneUpdate::loadAudio() {
  if (spriteAudio) spriteAudio->setTexture(ControlAudio::isMusic ? "set/sa0.png" : "set/sa1.png");
}

// Common gate of the paging, rate, download, sound and add-coins buttons, which are all dead
// during the tutorial. buttonBack and buttonBuy test the two flags themselves, since the tutorial
// needs each of them at one of its steps.
bool SceneUpdate::isFrameReady() const {
  return isReadyUpdate && !isTutorialUpdate;
}

void SceneUpdate::buttonBack(eng::MenuItem*) {
  if (!isReadyUpdate) return;
  if (isTutorialUpdate) {
    // Leaving is refused at step 0, before the tutorial's purchase, and at step 1, during the
    // pause after it; updateTutorial sets step 2 when the pause is over.
    if (stepTutorial != 2) return;
    // Advanced before the map scene is created below, so the new map starts with the tutorial
    // already moved on by one. The sum saturates instead of overflowing.
    SceneMaps::inTutorial = safe::satAdd(SceneMaps::inTutorial, 1);
  }
  // Cleared before the scene is replaced, so a second press cannot replace it again or advance the
  // tutorial twice, and the other buttons stop responding too.
  isReadyUpdate = false;
  ControlAudio::runSoundButton();
  eng::Director::getInstance()->replaceScene(SceneMaps::createScene());
}

void SceneUpdate::buttonRate(eng::MenuItem*) {
  if (isFrameReady()) TradeHelper::showRate();
}

void SceneUpdate::buttonDownload(eng::MenuItem*) {
  if (isFrameReady()) TradeHelper::showDownload();
}

void SceneUpdate::buttonAudio(eng::MenuItem*) {
  if (!isFrameReady()) return;
  // Flipped first, because both the picture chosen by loadAudio and the value written to the store
  // are taken from the flag.
  ControlAudio::isMusic = !ControlAudio::isMusic;
  loadAudio();
  ControlAudio::stopBackGround();
  ControlAudio::runMusicMenu();
  keys::write(keys::kMusic, ControlAudio::isMusic);
}

void SceneUpdate::buttonAdd(eng::MenuItem*) {
  if (!isFrameReady()) return;
  ControlAudio::runSoundButton();
  // While the panel is open, buying and paging are refused, and onTouchBegan starts passing
  // touches to the packs.
  displayBuyCard();
}
