#include "artgen/hud.h"

#include <cmath>

#include "artgen/palette.h"
#include "artgen/pictograms.h"
#include "artgen/shapes.h"
#include "artgen/text.h"

namespace artgen {

namespace {
constexpr double kPi = 3.14159265358979323846;

// A steel-and-gold ring; hollow rings leave the middle free for a button drawn under them.
void medallion(cairo_t* cr, double cx, double cy, double outer, double inner, bool hollow,
               Rgb faceTop, Rgb faceBottom) {
  dropShadow(
      cr, [&] { pathCircle(cr, cx, cy, outer); }, 2, 3, 3, 0.45);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, outer, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, cx, cy, inner, 2 * kPi, 0);
  fillLit(cr, Box{cx - outer, cy - outer, 2 * outer, 2 * outer}, pal::kGoldLight, pal::kGoldDark);
  outline(cr, pal::kInk, 2.5);
  cairo_new_path(cr);
  if (!hollow) {
    pathCircle(cr, cx, cy, inner);
    fillV(cr, cy - inner, cy + inner, faceTop, faceBottom);
    outline(cr, pal::kInk, 2);
    cairo_new_path(cr);
  }
  pathCircle(cr, cx, cy, (outer + inner) / 2);
  outline(cr, pal::kWhite, 1, 0.35);
  cairo_new_path(cr);
}

// A bar fill: rounded, glossy, with faint segment ticks so a partial bar still reads as a bar.
void barFill(cairo_t* cr, int w, int h, Rgb top, Rgb bottom) {
  Box b{0.5, 0.5, w - 1.0, h - 1.0};
  pathRoundRect(cr, b, h * 0.3);
  fillV(cr, b.y, b.bottom(), top, bottom);
  cairo_new_path(cr);
  for (double x = 28; x < w - 4; x += 28) {
    cairo_move_to(cr, x, 3);
    cairo_line_to(cr, x, h - 3);
  }
  setRgb(cr, darker(bottom, 0.5), 0.45);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  pathRoundRect(cr, b, h * 0.3);
  gloss(cr, 0, h * 0.55, 0.55);
  pathRoundRect(cr, b, h * 0.3);
  outline(cr, darker(bottom, 0.55), 1.2);
  cairo_new_path(cr);
}

// The shared read-out frame: a navy panel with a recessed slot for the number.
void readoutFrame(cairo_t* cr, Box plate, Box well) {
  panel(cr, plate, plate.h / 2);
  slot(cr, well, well.h / 2);
}
}  // namespace

void drawBaseHpFrame(cairo_t* cr, int, int, int) {
  // The pause button sits in the ring on the left (drawn under this frame).
  readoutFrame(cr, Box{50, 10, 318, 48}, Box{66, 19, 288, 30});
  for (double x : {60.0, 360.0}) {
    pathCircle(cr, x, 34, 2.5);
    fillSolid(cr, pal::kSteelLight);
    cairo_new_path(cr);
  }
  medallion(cr, 40, 38, 34, 28, true, pal::kNavyTop, pal::kNavyBottom);
}

void drawBaseHpFill(cairo_t* cr, int w, int h, int) {
  barFill(cr, w, h, hex(0x8ff4ff), hex(0x1c74d8));
}

void drawGateHpFrame(cairo_t* cr, int, int, int) {
  readoutFrame(cr, Box{4, 6, 320, 48}, Box{13, 15, 288, 30});
  medallion(cr, 340, 30, 28, 21, false, hex(0x5a3a7a), hex(0x1e1230));
  icon::skull(cr, 340, 31, 30, pal::kZombieBone);
}

void drawGateHpFill(cairo_t* cr, int w, int h, int) {
  barFill(cr, w, h, hex(0xffd070), hex(0xd2401a));
}

void drawMoneyBar(cairo_t* cr, int w, int h, int) {
  readoutFrame(cr, Box{2, 3, w - 4.0, h - 6.0}, Box{48, 9, w - 58.0, h - 18.0});
  icon::coin(cr, 25, h / 2.0, 36);
}

void drawSoldierTab(cairo_t* cr, int w, int h, int) {
  readoutFrame(cr, Box{2, 3, w - 4.0, h - 6.0}, Box{44, 8, w - 52.0, h - 16.0});
  icon::helmet(cr, 23, h / 2.0 - 1, 30);
}

void drawPauseButton(cairo_t* cr, int w, int h, int) {
  roundButton(cr, w / 2.0, h / 2.0 - 1, w / 2.0 - 2.5, kNavyButton);
  icon::pause(cr, w / 2.0, h / 2.0 - 1, w * 0.42);
}

namespace {

// The track of a battle switch: amber while on, slate while off.
void switchTrack(cairo_t* cr, int w, int h, bool on) {
  Box track{3, 7, w - 6.0, h - 14.0};
  dropShadow(
      cr, [&] { pathRoundRect(cr, track, track.h / 2); }, 1.5, 2.5, 3, 0.45);
  pathRoundRect(cr, track, track.h / 2);
  if (on) {
    fillV(cr, track.y, track.bottom(), pal::kAmberTop, pal::kAmberBottom);
  } else {
    fillV(cr, track.y, track.bottom(), pal::kSlotTop, hex(0x2a3448));
  }
  outline(cr, pal::kInk, 2.5);
  cairo_new_path(cr);
}

// The knob of a battle switch: right and lit while on, left and stone while off.
void switchKnob(cairo_t* cr, int w, int h, bool on, double& kx, double& ky, double& kr) {
  kx = on ? w - 22.0 : 22.0;
  ky = h / 2.0;
  kr = h / 2.0 - 4;
  if (on) glow(cr, kx, ky, kr * 1.7, hex(0xfff0a0), 0.7);
  dropShadow(
      cr, [&] { pathCircle(cr, kx, ky, kr); }, 1, 2, 2, 0.5);
  pathCircle(cr, kx, ky, kr);
  if (on) {
    fillLit(cr, Box{kx - kr, ky - kr, 2 * kr, 2 * kr}, pal::kWhite, hex(0xffd27a));
  } else {
    fillLit(cr, Box{kx - kr, ky - kr, 2 * kr, 2 * kr}, pal::kStoneLight, pal::kStoneDark);
  }
  outline(cr, pal::kInk, 2.5);
  cairo_new_path(cr);
}

}  // namespace

void drawAutoSwitch(cairo_t* cr, int w, int h, int on) {
  switchTrack(cr, w, h, on);
  // On: a bright fast-forward sign left of the knob; off: a dim single play sign right of it.
  if (on) {
    icon::play(cr, 17, h / 2.0, 15, pal::kWhite, hex(0xffe6a0));
    icon::play(cr, 28, h / 2.0, 15, pal::kWhite, hex(0xffe6a0));
  } else {
    icon::play(cr, w - 22.0, h / 2.0, 15, hex(0x6a7892), hex(0x3a4660));
  }
  double kx = 0, ky = 0, kr = 0;
  switchKnob(cr, w, h, on, kx, ky, kr);
  // The knob carries two chasing arrows: "runs by itself".
  const Rgb arrowCol = on ? hex(0xc0500e) : hex(0x22283a);
  for (int i = 0; i < 2; ++i) {
    const double a0 = i * kPi + 0.25, a1 = a0 + kPi * 0.7;
    cairo_new_path(cr);
    cairo_arc(cr, kx, ky, kr * 0.5, a0, a1);
    setRgb(cr, arrowCol);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
    const double hx = kx + kr * 0.5 * std::cos(a1), hy = ky + kr * 0.5 * std::sin(a1);
    const double tx = -std::sin(a1), ty = std::cos(a1);
    pathPolygon(cr, {hx + tx * 4, hy + ty * 4, hx - ty * 3.5 - tx, hy + tx * 3.5 - ty,
                     hx + ty * 3.5 - tx, hy - tx * 3.5 - ty});
    fillSolid(cr, arrowCol);
    cairo_new_path(cr);
  }
}

void drawSpeedSwitch(cairo_t* cr, int w, int h, int on) {
  switchTrack(cr, w, h, on);
  // The free end of the track says what the switch does: "x2", bright while the battle runs
  // twice as fast, dim while it runs at its own pace.
  TextStyle word;
  word.size = 17;
  word.inkWidth = 3;
  if (!on) {
    word.top = hex(0x8a96ae);
    word.bottom = hex(0x5a6680);
    word.shadowAlpha = 0.2;
  }
  drawText(cr, "x2", on ? 24.0 : w - 24.0, h / 2.0, word);
  double kx = 0, ky = 0, kr = 0;
  switchKnob(cr, w, h, on, kx, ky, kr);
  // The knob carries a double chevron: orange and forward while on, dark while off.
  const Rgb mark = on ? hex(0xc0500e) : hex(0x22283a);
  for (int i = 0; i < 2; ++i) {
    const double x = kx - kr * 0.45 + i * kr * 0.45;
    cairo_new_path(cr);
    cairo_move_to(cr, x, ky - kr * 0.45);
    cairo_line_to(cr, x + kr * 0.4, ky);
    cairo_line_to(cr, x, ky + kr * 0.45);
    setRgb(cr, mark);
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
}

void drawBatteryIcon(cairo_t* cr, int w, int h, int) {
  icon::battery(cr, w / 2.0, h / 2.0, h - 2.0, 0.8);
}

void drawCoinIcon(cairo_t* cr, int w, int h, int) {
  icon::coin(cr, w / 2.0, h / 2.0, w - 4.0);
}

void drawBatteryBar(cairo_t* cr, int w, int h, int) {
  Box well{30, 4, w - 34.0, h - 8.0};
  slot(cr, well, well.h / 2);
  const int segments = 8;
  const double segW = (well.w - 8) / segments;
  for (int i = 0; i < segments; ++i) {
    Box seg{well.x + 4 + i * segW + 1, well.y + 4, segW - 2, well.h - 8};
    pathRoundRect(cr, seg, 2);
    fillV(cr, seg.y, seg.bottom(), hex(0xb6fbff), hex(0x1890d8));
    cairo_new_path(cr);
  }
  icon::battery(cr, 15, h / 2.0, h - 2.0, 0.8);
}

void drawDefenceCaption(cairo_t* cr, int w, int h, int) {
  TextStyle s;
  s.size = 28;
  s.top = pal::kWhite;
  s.bottom = pal::kSky;
  s.inkWidth = 5;
  drawTextFit(cr, "DEFENCE STAGE", w / 2.0, h / 2.0, w - 6.0, s);
}

}  // namespace artgen
