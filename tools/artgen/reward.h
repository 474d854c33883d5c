/// @file reward.h The reward panel (end of battle and daily reward): frame, buttons, reward
/// icons and the first-clear sign.
#pragma once

#include <cairo.h>

namespace artgen {

void drawRewardFrame(cairo_t* cr, int w, int h, int);     // "reward/tab_reward.png"
void drawBonusButton(cairo_t* cr, int w, int h, int);     // "reward/button_bonus.png"
void drawClaimButton(cairo_t* cr, int w, int h, int);     // "reward/button_claim.png"
void drawFirstReward(cairo_t* cr, int w, int h, int);     // "reward/iconfirstreward.png"
void drawNormalReward(cairo_t* cr, int w, int h, int);    // "reward/iconnormalreward.png"
void drawFirstClearSign(cairo_t* cr, int w, int h, int);  // "reward/text_first_clear_bonus.png"

}  // namespace artgen
