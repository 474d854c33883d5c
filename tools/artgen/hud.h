/// @file hud.h The battle's top strip: hit-point bars of the base and the gate, the coin and
/// soldier read-out frames, the pause and auto buttons, small read-out icons.
#pragma once

#include <cairo.h>

namespace artgen {

void drawBaseHpFrame(cairo_t* cr, int w, int h, int);    // "play/rhb.png"
void drawBaseHpFill(cairo_t* cr, int w, int h, int);     // "play/rh.png"
void drawGateHpFrame(cairo_t* cr, int w, int h, int);    // "play/zhb.png"
void drawGateHpFill(cairo_t* cr, int w, int h, int);     // "play/zh.png"
void drawMoneyBar(cairo_t* cr, int w, int h, int);       // "play/money_bar.png"
void drawSoldierTab(cairo_t* cr, int w, int h, int);     // "play/tab_amount.png"
void drawPauseButton(cairo_t* cr, int w, int h, int);    // "play/bs.png"
void drawAutoSwitch(cairo_t* cr, int w, int h, int on);  // "play/auto_off.png", "play/auto_on.png"
void drawSpeedSwitch(cairo_t* cr, int w, int h,
                     int on);                          // "play/speed_off.png", "play/speed_on.png"
void drawBatteryIcon(cairo_t* cr, int w, int h, int);  // "play/icon_battery.png"
void drawCoinIcon(cairo_t* cr, int w, int h, int);     // "play/icon_money.png"
void drawBatteryBar(cairo_t* cr, int w, int h, int);   // "play/battery_bar.png"
void drawDefenceCaption(cairo_t* cr, int w, int h, int);  // "play/text_md.png"

}  // namespace artgen
