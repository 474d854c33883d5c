/// @file structure_kit.cpp Shared structure pictures and destruction.
#include "rig/structure_kit.h"

#include <cmath>

#include "core/paint.h"

namespace skelgen {

// Draws the shared surfaces of a building with cairo and rigs its smoke and its destruction.
// Pictures use y downward while bone moves use y upward, so a falling piece gets a negative y.
// addSmoke and smokeLoop meet through one name that is both bone and slot. addRuin supplies the
// hidden rubble and dust that collapse attaches, and collapse times the falls, the fade and the
// ruin from the end of its opening shake.
void brickWall(cairo_t* cr, double x, double y, double w, double h, Rgb stone, Rgb mortar,
               double brickW, double brickH) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  // cairo_clip consumes the current path, so the rectangle has to be laid down again before it can
  // be filled.
  cairo_rectangle(cr, x, y, w, h);
  fillOutline(cr, stone, kBuildInk, 0);
  int row = 0;
  // brickH and brickW are loop steps and must be positive, or the far edge is never reached.
  for (double yy = y; yy < y + h; yy += brickH, ++row) {
    cairo_move_to(cr, x, yy);
    cairo_line_to(cr, x + w, yy);
    // Odd rows start half a brick to the left: with 14-unit bricks their joints fall at x - 7, x +
    // 7 and so on, midway between those of the even rows. The clip cuts off what sticks out.
    const double off = (row % 2) * brickW / 2;
    for (double xx = x - off; xx < x + w; xx += brickW) {
      cairo_move_to(cr, xx, yy);
      cairo_line_to(cr, xx, yy + brickH);
    }
    // A few darker bricks break the pattern.
    for (double xx = x - off + brickW * ((row * 3) % 5); xx < x + w; xx += brickW * 4.3) {
      cairo_rectangle(cr, xx + 0.8, yy + 0.8, brickW - 1.6, brickH - 1.6);
    }
  }
  setColor(cr, mortar, 0.8);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Drawn after the clip is lifted, because half of the 1.8 line lies outside the rectangle and
  // would be cut away.
  cairo_rectangle(cr, x, y, w, h);
  stroke(cr, kBuildInk, 1.8);
}

void litWindow(cairo_t* cr, double cx, double cy, double w, double h, bool lit, Rgb frame) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w / 2, cy + h / 2);
  cairo_line_to(cr, cx - w / 2, cy - h / 2 + w / 2);
  // From pi to 2 pi with y downward the arc runs over the top, from the left side to the right.
  // Its centre sits w / 2 below the top edge, so the arch peaks exactly at cy - h / 2.
  cairo_arc(cr, cx, cy - h / 2 + w / 2, w / 2, 3.14159265, 2 * 3.14159265);
  cairo_line_to(cr, cx + w / 2, cy + h / 2);
  cairo_close_path(cr);
  fillOutline(cr, lit ? hex(0xffd070) : hex(0x2a2c3a), kBuildInk, 1.4);
  if (lit) glow(cr, cx, cy, w, hex(0xfff0b0), 0.5);
  // The bars come after the pane and the glow, so they stay dark against the light.
  cairo_move_to(cr, cx, cy - h / 2);
  cairo_line_to(cr, cx, cy + h / 2);
  cairo_move_to(cr, cx - w / 2, cy + h * 0.05);
  cairo_line_to(cr, cx + w / 2, cy + h * 0.05);
  stroke(cr, frame, 1.4);
}

void addSmoke(SkeletonBuilder& b, const std::string& slot, const std::string& bone, double x,
              double y, double r, Rgb color) {
  // The bone takes the slot's name so that smokeLoop can move the bone and fade the slot with one
  // string.
  b.bone(slot, bone, x, y);
  b.part(slot, slot, {r * 2.6, r * 2.2, [=](cairo_t* cr) {
                        for (auto [dx, dy, k] :
                             {std::array{-0.4, 0.2, 0.7}, {0.35, 0.15, 0.75}, {0.0, -0.25, 0.85}}) {
                          ellipse(cr, dx * r, dy * r, r * k, r * k * 0.85);
                          fillOutline(cr, color, shade(color, 0.6), 1.0);
                        }
                      }});
}

void smokeLoop(AnimBuilder& a, const std::string& slot, double period, double phase, double rise) {
  const double t0 = period * phase;
  // Born small at the chimney, rising, growing and thinning; the loop wraps at `period`.
  std::vector<std::pair<double, double>> fade;
  std::vector<XY> up, grow;
  for (int i = 0; i <= 8; ++i) {
    const double tt = period * i / 8;
    // The puff's age from 0 to 1. Adding a period keeps fmod's argument from going negative for a
    // phase of 0 to 1. With period 4 and phase 0.25, the first and last keys both get 0.75, so the
    // loop closes without a jump, and the puff is reborn at 1 s.
    const double f = std::fmod(tt - t0 + period, period) / period;
    up.push_back({tt, 0, rise * f});
    grow.push_back({tt, 0.4 + 0.9 * f, 0.4 + 0.9 * f});
    // Alpha is 0 at birth and near 0 at the end of life, which hides the slide back down to the
    // chimney between two keys.
    fade.emplace_back(tt, f < 0.1 ? f * 8 : (1 - f) * 0.9);
  }
  a.translate(slot, up).scale(slot, grow).alpha(slot, fade);
}

void addRuin(SkeletonBuilder& b, double width, Rgb stone) {
  if (!b.hasBone("ruin")) b.bone("ruin", "root", 0, 0);
  b.hiddenPart("rubble", "ruin",
               {width + 10, width * 0.3 + 10,
                [=](cairo_t* cr) {
                  const double h = width * 0.3;
                  blob(cr, {{-width / 2, h / 2},
                            {-width * 0.35, 0},
                            {-width * 0.15, -h / 2},
                            {width * 0.1, -h * 0.3},
                            {width * 0.3, -h * 0.45},
                            {width / 2, h / 2}});
                  fillOutline(cr, shade(stone, 0.75), kBuildInk, 1.6);
                  for (int i = 0; i < 7; ++i) {
                    const double x = -width * 0.38 + i * width * 0.12;
                    const double y = -h * 0.1 + (i % 3) * h * 0.15;
                    polygon(cr, {{x, y}, {x + 9, y - 4}, {x + 13, y + 3}, {x + 3, y + 6}});
                    fillOutline(cr, stone, kBuildInk, 1.0);
                  }
                },
                0, width * 0.12});
  b.hiddenPart("dust", "ruin",
               {width * 1.3, width * 0.8,
                [=](cairo_t* cr) {
                  for (int i = 0; i < 7; ++i) {
                    const double a = i * 0.9;
                    const double x = std::cos(a) * width * 0.4;
                    const double y = std::sin(a) * width * 0.18 - width * 0.05;
                    ellipse(cr, x, y, width * 0.18, width * 0.15);
                    fillFlat(cr, hex(0x9a9088), 0.65);
                  }
                },
                0, width * 0.3});
}

void collapse(SkeletonBuilder& b, const std::vector<std::string>& pieces, double drop) {
  auto die = b.anim("die");
  const double shakeEnd = 0.35;
  die.sample("root", Channel::Translate, 0, shakeEnd, 10, [](double t) {
    return std::pair{std::sin(t * 120) * 3 * (1 - t * 2), 0.0};
  });
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // Three pieces start at 0.35, 0.47 and 0.59 s; with a drop of 60 they fall 60, 40 and 20. The
    // key at `start` holds each piece still until its turn.
    const double start = shakeEnd + 0.12 * i;
    const double sign = i % 2 ? -1 : 1;
    // Upper pieces fall furthest; the footing only sags.
    const double fall = drop * (pieces.size() - i) / pieces.size();
    const double tilt = i + 1 == pieces.size() ? 0.3 : 1.0;
    die.rotate(
           pieces[i],
           {{0, 0}, {start, 0}, {start + 0.35, sign * 14 * tilt}, {start + 0.6, sign * 22 * tilt}})
        .translate(pieces[i], {{0, 0, 0}, {start, 0, 0}, {start + 0.6, sign * 10 * tilt, -fall}});
  }
  // The last piece lands 0.12 s before this: with three pieces at 1.19 s, against a settle time of
  // 1.31 s.
  const double settle = shakeEnd + 0.12 * pieces.size() + 0.6;
  std::vector<std::string> keep = {"rubble", "dust"};
  die.fadeAll(settle - 0.35, settle, 1, 0, keep)
      .attach("rubble", {{0, nullptr}, {shakeEnd + 0.3, "rubble"}})
      .scale("rubble", {{shakeEnd + 0.3, 0.6, 0.3}, {settle, 1, 1}})
      .attach("dust", {{0, nullptr}, {shakeEnd, "dust"}, {settle + 0.6, nullptr}})
      .scale("dust", {{shakeEnd, 0.4, 0.4}, {settle, 1.2, 1.3}, {settle + 0.6, 1.4, 1.5}})
      .alpha("dust", {{shakeEnd, 0.2}, {shakeEnd + 0.3, 1}, {settle, 0.8}, {settle + 0.6, 0}});
}

}  // namespace skelgen
