/*
 * Ties file names to a pixel size, a draw function and a variant number, and turns a row of that
 * table into pixels. build() lists the fixed rows, then loops append the numbered families;
 * catalogue() keeps the one finished table that findPicture() searches. render() makes a canvas of
 * the row's size and hands its context to the row's function, so adding a picture means adding a
 * drawing function and a row here.
 */
#include "artgen/catalogue.h"

#include "artgen/backgrounds.h"
#include "artgen/coin_shop.h"
#include "artgen/effects.h"
#include "artgen/hud.h"
#include "artgen/map.h"
#include "artgen/purchase.h"
#include "artgen/rate.h"
#include "artgen/reward.h"
#include "artgen/settings.h"
#include "artgen/shop.h"

namespace artgen {

namespace {

// Sizes follow the game's layout: each frame holds the labels the game writes into it at the
// positions it uses, and neighbouring buttons do not overlap.
std::vector<Picture> build() {
  // Values follow the field order of Picture: name, width, height, draw, variant. Rows that share
  // a function can be told apart by the last number, as drawBattlefield is by 0 and 1; enum values
  // are cast because that field is a plain int. A 640 x 384 background at scale 2 covers 1280 x
  // 768, the size hp.jpg is drawn at. Names should stay unique, since a lookup stops at the first
  // match.
  std::vector<Picture> t = {
      // Backgrounds. The battle, map and shop ones are shown at scale 2.
      {"sp.jpg", 640, 384, drawBattlefield, 0},
      {"bgd.jpg", 640, 384, drawBattlefield, 1},
      {"hp.jpg", 1280, 768, drawLoadingSplash, 0},
      {"map.jpg", 640, 384, drawWorldMap, 0},
      {"bu.jpg", 640, 384, drawArmoury, 0},
      // Battle effects and placeholders.
      {"br.png", 64, 64, drawImpactStar, 0},
      {"i.png", 4, 4, drawPlaceholder, 0},
      // Battle HUD.
      {"play/rhb.png", 372, 72, drawBaseHpFrame, 0},
      {"play/rh.png", 280, 22, drawBaseHpFill, 0},
      {"play/zhb.png", 380, 60, drawGateHpFrame, 0},
      {"play/zh.png", 280, 22, drawGateHpFill, 0},
      {"play/money_bar.png", 240, 48, drawMoneyBar, 0},
      {"play/tab_amount.png", 150, 44, drawSoldierTab, 0},
      {"play/bs.png", 54, 54, drawPauseButton, 0},
      {"play/auto_off.png", 84, 48, drawAutoSwitch, 0},
      {"play/auto_on.png", 84, 48, drawAutoSwitch, 1},
      {"play/speed_off.png", 84, 48, drawSpeedSwitch, 0},
      {"play/speed_on.png", 84, 48, drawSpeedSwitch, 1},
      {"play/icon_battery.png", 28, 40, drawBatteryIcon, 0},
      {"play/icon_money.png", 48, 48, drawCoinIcon, 0},
      {"play/battery_bar.png", 200, 30, drawBatteryBar, 0},
      {"play/text_md.png", 260, 44, drawDefenceCaption, 0},
      // Purchase strip.
      {"play/tsf.png", 410, 190, drawConsole, 0},
      {"play/ig1.png", 126, 126, drawGeneralButton, 1},
      {"play/ig2.png", 126, 126, drawGeneralButton, 0},
      {"play/isl.png", 126, 126, drawLeaderButton, 0},
      {"play/bbb.png", 110, 64, drawEnergyPurchase, 0},
      {"play/ei.png", 140, 150, drawPurchaseFlash, 0},
      // Dialogs and the pause panel.
      {"play/pop_up.png", 800, 280, drawDialogFrame, 0},
      {"play/pop_up_eff.png", 150, 64, drawWordPlate, 0},
      {"set/button_cancel.png", 64, 64, drawCloseButton, 0},
      {"set/effect_button.png", 120, 120, drawButtonHighlight, 0},
      {"set/button_replay.png", 88, 88, drawPanelIcon, int(PanelIcon::Replay)},
      {"set/button_rate.png", 88, 88, drawPanelIcon, int(PanelIcon::Rate)},
      {"set/button_download.png", 88, 88, drawPanelIcon, int(PanelIcon::Download)},
      {"set/button_exit.png", 88, 88, drawPanelIcon, int(PanelIcon::Exit)},
      {"set/sa0.png", 88, 88, drawPanelIcon, int(PanelIcon::MusicOn)},
      {"set/sa1.png", 88, 88, drawPanelIcon, int(PanelIcon::MusicOff)},
      // Reward panel.
      {"reward/tab_reward.png", 700, 608, drawRewardFrame, 0},
      {"reward/button_bonus.png", 220, 76, drawBonusButton, 0},
      {"reward/button_claim.png", 220, 76, drawClaimButton, 0},
      {"reward/iconfirstreward.png", 220, 180, drawFirstReward, 0},
      {"reward/iconnormalreward.png", 200, 160, drawNormalReward, 0},
      {"reward/text_first_clear_bonus.png", 220, 100, drawFirstClearSign, 0},
      // Rate prompt.
      {"rate/popup_rate.png", 540, 540, drawRatePrompt, 0},
      {"rate/button_rate.png", 220, 76, drawRateButton, 0},
      {"rate/button_cancel.png", 64, 64, drawCloseButton, 0},
      // World map.
      {"maps/header.png", 1280, 120, drawHeader, 0},
      {"maps/button_back.png", 60, 60, drawBackButton, 0},
      {"maps/add_money00.png", 56, 56, drawAddCoins, 0},
      {"maps/addmoney01.png", 56, 56, drawAddCoins, 1},
      {"maps/button_upgrade.png", 220, 110, drawUpgradeButton, 0},
      {"maps/bmd.png", 220, 140, drawDefenceButton, 0},
      {"maps/bfc.png", 150, 60, drawFreeCoinsButton, 0},
      {"maps/ic_daily_reward.png", 280, 80, drawDailyRewardIcon, 0},
      {"maps/curso.png", 48, 60, drawCursor, 0},
      {"maps/els.png", 150, 150, drawLevelGlow, 0},
      {"maps/effect_scan.png", 64, 80, drawScanBand, 0},
      {"maps/ics.png", 130, 140, drawEndMarker, 0},
      {"maps/tab_icon_boss.png", 120, 110, drawBossBeam, 0},
      {"maps/ils.png", 110, 110, drawUnknownBoss, 0},
      {"maps/tab_level.png", 420, 240, drawLevelPanel, 0},
      {"maps/button_play01.png", 200, 72, drawPlayButton, 0},
      {"maps/button_play02.png", 200, 72, drawPlayButton, 1},
      // Upgrade shop.
      {"upgrade/tab_character.png", 330, 520, drawItemCard, 0},
      {"upgrade/bu0.png", 220, 64, drawBuyButton, 0},
      {"upgrade/bu1.png", 220, 64, drawBuyButton, 1},
      {"upgrade/bu3.png", 220, 64, drawBuyLock, 0},
      {"upgrade/ica.png", 44, 44, drawStatIcon, int(StatIcon::Attack)},
      {"upgrade/ice.png", 44, 44, drawStatIcon, int(StatIcon::Energy)},
      {"upgrade/ich.png", 44, 44, drawStatIcon, int(StatIcon::Heal)},
      {"upgrade/ichp.png", 44, 44, drawStatIcon, int(StatIcon::HitPoints)},
      {"upgrade/nb0.png", 70, 110, drawPageArrow, 0},
      {"upgrade/nb1.png", 70, 110, drawPageArrow, 1},
      // Coin shop.
      {"buycard/tbc.png", 820, 440, drawCoinShopFrame, 0},
      {"buycard/bc01.png", 64, 64, drawCloseButton, 0},
      {"buycard/bc02.png", 64, 64, drawCloseButton, 1},
      {"buycard/tp.png", 150, 50, drawPriceTag, 0},
  };
  // Families whose names the game formats with a number: every number it can produce.
  for (int i = 0; i < 4; ++i) {
    // i is both the number in the name and the variant, so i = 2 gives bl_2.png the third splatter
    // frame. drawSplatter() and drawCoinPack() index four-entry tables with the low two bits, so a
    // fifth number would wrap round to the first entry rather than bring a new look.
    t.push_back({"bl_" + std::to_string(i) + ".png", 96, 96, drawSplatter, i});
    t.push_back({"buycard/tp" + std::to_string(i) + ".png", 140, 150, drawCoinPack, i});
  }
  for (int k = 0; k < 5; ++k) {
    t.push_back({"play/ic" + std::to_string(k) + ".png", 140, 150, drawSoldierCard, k});
  }
  for (int s = 0; s < 3; ++s) {
    // Two families share one drawer: ic takes variants 0..2 and ibc takes 3..5, so s = 1 makes
    // maps/ic1.png with variant 1 and maps/ibc1.png with variant 4. A higher loop limit needs a
    // higher offset than 3 as well, or the two ranges would overlap.
    t.push_back({"maps/ic" + std::to_string(s) + ".png", 100, 100, drawLevelIcon, s});
    t.push_back({"maps/ibc" + std::to_string(s) + ".png", 100, 100, drawLevelIcon, s + 3});
  }
  for (int p = 0; p < 9; ++p) {
    // Numbers 0..8, at the same 110 x 110 as the fixed maps/ils.png row for the unknown boss.
    t.push_back({"maps/ils" + std::to_string(p) + ".png", 110, 110, drawBossPortrait, p});
  }
  return t;
}

}  // namespace

const std::vector<Picture>& catalogue() {
  // Built on the first call and kept until the program ends. It is const, so the vector never
  // reallocates and the pointers from findPicture() stay valid.
  static const std::vector<Picture> table = build();
  return table;
}

const Picture* findPicture(const std::string& name) {
  for (const Picture& p : catalogue()) {
    // The comparison is exact, folder and extension included: "play/bs.png" is found, "bs.png" is
    // not.
    if (p.name == name) return &p;
  }
  return nullptr;
}

// The caller owns the canvas. The draw function gets the canvas's own width and height, so shapes
// worked out from w and h fit it. The picture must carry a draw function, since the field's
// default is null.
std::unique_ptr<Canvas> render(const Picture& picture) {
  auto canvas = std::make_unique<Canvas>(picture.width, picture.height);
  picture.draw(canvas->cr(), picture.width, picture.height, picture.variant);
  return canvas;
}

}  // namespace artgen
