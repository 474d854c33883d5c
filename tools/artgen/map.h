/// @file map.h The world map's pictures: the header shared with the shop, the menu buttons,
/// level icons, boss portraits, cursor, markers and the level-choice panel.
#pragma once

#include <cairo.h>

namespace artgen {

void drawHeader(cairo_t* cr, int w, int h, int);      // "maps/header.png"
void drawBackButton(cairo_t* cr, int w, int h, int);  // "maps/button_back.png"
void drawAddCoins(cairo_t* cr, int w, int h,
                  int pressed);  // "maps/add_money00.png", "maps/addmoney01.png"
void drawUpgradeButton(cairo_t* cr, int w, int h, int);  // "maps/button_upgrade.png"
void drawDefenceButton(cairo_t* cr, int w, int h, int);  // "maps/bmd.png"
/// Level icons: variant = state (0 played, 1 current, 2 locked) + 3 for the boss slot
/// ("maps/ic%d.png", "maps/ibc%d.png").
void drawLevelIcon(cairo_t* cr, int w, int h, int variant);
void drawBossPortrait(cairo_t* cr, int w, int h, int page);   // "maps/ils%d.png", pages 0..8
void drawUnknownBoss(cairo_t* cr, int w, int h, int);         // "maps/ils.png"
void drawCursor(cairo_t* cr, int w, int h, int);              // "maps/curso.png"
void drawEndMarker(cairo_t* cr, int w, int h, int);           // "maps/ics.png"
void drawDailyRewardIcon(cairo_t* cr, int w, int h, int);     // "maps/ic_daily_reward.png"
void drawFreeCoinsButton(cairo_t* cr, int w, int h, int);     // "maps/bfc.png"
void drawLevelPanel(cairo_t* cr, int w, int h, int);          // "maps/tab_level.png"
void drawPlayButton(cairo_t* cr, int w, int h, int pressed);  // "maps/button_play01.png", "02"

}  // namespace artgen
