/// @file tutorial_hand.cpp The guide of the first-run tutorial and of the ending story, shown
/// by every scene at the screen's centre (640, 384): an officer with a speech bubble for the
/// "introduce_" and "ending_" steps (he stands beside it, clear of the buttons he talks about), and
/// a white glove that taps the button each "tutorial_" step is about. Targets are screen positions
/// of the buttons, turned into offsets from the centre; the first level icon comes from the
/// world-map table.
#include <algorithm>
#include <string>
#include <vector>

#include "cast/cast.h"
#include "core/paint.h"
#include "core/text.h"
#include "rig/soldier_kit.h"

namespace skelgen {

namespace {

constexpr double kCentreX = 640, kCentreY = 384;
constexpr double kBubbleW = 660, kBubbleH = 150;
constexpr double kTapPeriod = 1.0;

struct Speech {
  const char* anim;
  const char* line1;
  const char* line2;
};

const std::vector<Speech>& speeches() {
  static const std::vector<Speech> s = {
      {"introduce_01", "Commander, the dead are rising!", "They march out of the Skull Gate."},
      {"introduce_02", "Buy soldiers with energy", "and send them down the lanes."},
      {"introduce_03", "Break their gate to win the land.", "First, let us train our army."},
      {"ending_01", "Victory! The last gate has fallen.", "The dead lie still at last."},
      {"ending_02", "Farmers return to the fields,", "and the bells ring out again."},
      {"ending_03", "Your soldiers will be sung of", "in every hall of Tarvelmont."},
      {"ending_04", "Rest now, Commander.", "Thank you for playing!"},
  };
  return s;
}

Painter glove() {
  return [](cairo_t* cr) {
    // The fingertip is at (-31, -36), the cuff at the lower right.
    capsule(cr, -29, -33, -9, -6, 13);
    fillOutline(cr, hex(0xfafafa), kInk, 2.2);
    blob(cr, {{-14, -6}, {6, -12}, {22, -2}, {26, 18}, {12, 30}, {-8, 24}, {-16, 8}});
    fillOutline(cr, hex(0xfafafa), kInk, 2.2);
    capsule(cr, -16, 10, -26, 2, 10);
    fillOutline(cr, hex(0xf0f0f0), kInk, 2.0);
    for (double y : {0.0, 8.0, 16.0}) {
      cairo_move_to(cr, 4, y - 4);
      cairo_line_to(cr, 16, y);
      stroke(cr, hex(0xb8bcc8), 1.6);
    }
    box(cr, 24, 31, 22, 14, 4);
    fillOutline(cr, hex(0x3f6fb0), kInk, 2.0);
    highlight(cr, {{-27, -30}, {-14, -12}}, hex(0xffffff), 2, 0.8);
  };
}

Painter ripple() {
  return [](cairo_t* cr) {
    ellipse(cr, 0, 0, 26, 26);
    stroke(cr, kInk, 6, 0.5);
    ellipse(cr, 0, 0, 26, 26);
    stroke(cr, hex(0xfff4a0), 3.5);
    glow(cr, 0, 0, 24, hex(0xfff4a0), 0.45);
  };
}

// The guide: a friendly officer seen from the waist up, turned towards the speech bubble on his
// left, one hand raised as he speaks. Centre of the picture at his chest (y down).
Painter guideOfficer() {
  return [](cairo_t* cr) {
    const Rgb coat = hex(0x2f5fa8), coatDark = hex(0x1e3e78), braid = hex(0xe0b848);
    const Rgb skin = hex(0xf0c09a), skinDark = hex(0xc88c68), hair = hex(0x5a3a22);
    // Coat: shoulders and chest, cut off at the waist by a belt.
    blob(
        cr,
        {{-62, 110}, {-60, 20}, {-44, -24}, {-16, -34}, {16, -34}, {44, -24}, {60, 20}, {62, 110}});
    fillOutline(cr, coat, kInk, 3);
    box(cr, 0, 96, 120, 14, 4);
    fillOutline(cr, hex(0x3a2a1e), kInk, 2);
    box(cr, 0, 96, 16, 16, 3);
    fillOutline(cr, braid, kInk, 1.6);
    // Collar, tie and the buttons down the front.
    polygon(cr, {{-18, -32}, {18, -32}, {0, 2}});
    fillOutline(cr, hex(0xf4f0e6), kInk, 2);
    polygon(cr, {{-4, -20}, {4, -20}, {6, 10}, {0, 18}, {-6, 10}});
    fillOutline(cr, hex(0xb8303a), kInk, 1.4);
    for (double y : {34.0, 56.0, 78.0}) {
      ellipse(cr, 0, y, 4, 4);
      fillOutline(cr, braid, kInk, 1.2);
    }
    // Epaulettes and a row of medals.
    for (double sx : {-1.0, 1.0}) {
      box(cr, sx * 46, -20, 34, 12, 5);
      fillOutline(cr, braid, kInk, 2);
    }
    for (int i = 0; i < 3; ++i) {
      box(cr, -34 + i * 11, 18, 8, 10, 1);
      fillOutline(cr, i == 1 ? hex(0x3a8ae0) : hex(0xd04848), kInk, 1);
      ellipse(cr, -34 + i * 11, 28, 4, 4);
      fillOutline(cr, braid, kInk, 1);
    }
    // The raised arm on his right (the bubble's side), palm open.
    capsule(cr, -52, 6, -78, -40, 22);
    fillOutline(cr, coat, kInk, 2.5);
    capsule(cr, -78, -40, -70, -86, 20);
    fillOutline(cr, coatDark, kInk, 2.5);
    box(cr, -71, -88, 24, 8, 3);
    fillOutline(cr, braid, kInk, 1.4);
    blob(cr, {{-82, -92}, {-84, -116}, {-74, -124}, {-64, -118}, {-58, -100}, {-62, -90}});
    fillOutline(cr, skin, kInk, 2);
    // Neck, ears, face.
    box(cr, 0, -40, 26, 20, 6);
    fillOutline(cr, skinDark, kInk, 2);
    for (double sx : {-1.0, 1.0}) {
      ellipse(cr, sx * 33, -78, 7, 10);
      fillOutline(cr, skin, kInk, 2);
    }
    ellipse(cr, 0, -80, 32, 38);
    fillOutline(cr, skin, kInk, 2.6);
    // Sideburns below the cap.
    for (double sx : {-1.0, 1.0}) {
      polygon(cr, {{sx * 31, -104}, {sx * 24, -104}, {sx * 27, -82}, {sx * 32, -86}});
      fillFlat(cr, hair);
    }
    // Eyes with a glint, looking towards the bubble; brows; cheeks.
    for (double sx : {-1.0, 1.0}) {
      const double x = sx * 13;
      ellipse(cr, x, -82, 6.5, 7.5);
      fillOutline(cr, hex(0xffffff), kInk, 1.6);
      ellipse(cr, x - 2.5, -81, 3.6, 4.4);
      fillFlat(cr, hex(0x2a2030));
      ellipse(cr, x - 3.5, -83, 1.3, 1.3);
      fillFlat(cr, hex(0xffffff));
      cairo_move_to(cr, x - 8, -94 - sx);
      cairo_line_to(cr, x + 7, -95 + sx);
      stroke(cr, hair, 3.2);
      ellipse(cr, sx * 20, -66, 6, 4);
      fillFlat(cr, hex(0xe89080), 0.55);
    }
    // Nose, moustache and an open, smiling mouth.
    curve(cr, {{-1, -78}, {-5, -68}, {1, -66}});
    stroke(cr, skinDark, 2.2);
    blob(
        cr,
        {{-2, -63}, {-12, -64}, {-22, -58}, {-12, -60}, {0, -59}, {12, -60}, {22, -58}, {12, -64}});
    fillOutline(cr, hair, kInk, 1.4);
    blob(cr, {{-11, -55}, {11, -55}, {6, -46}, {0, -44}, {-6, -46}});
    fillOutline(cr, hex(0x8a2a30), kInk, 1.6);
    box(cr, 0, -53, 14, 3, 1);
    fillFlat(cr, hex(0xffffff));
    // Peaked officer's cap with a badge.
    blob(cr, {{-34, -104}, {-38, -124}, {-20, -140}, {20, -140}, {38, -124}, {34, -104}});
    fillOutline(cr, coatDark, kInk, 2.6);
    box(cr, 0, -106, 70, 10, 3);
    fillOutline(cr, hex(0x16244a), kInk, 2);
    blob(cr, {{-30, -102}, {30, -102}, {36, -96}, {-36, -96}});
    fillOutline(cr, hex(0x141a2a), kInk, 1.8);
    star(cr, 0, -122, 9, 4, 5);
    fillOutline(cr, braid, kInk, 1.2);
  };
}

double fitSize(cairo_t* cr, const std::string& a, const std::string& b, double size, double w) {
  const double widest = std::max(textWidth(cr, a, size), textWidth(cr, b, size));
  return widest > w ? size * w / widest : size;
}

Painter bubble(const Speech& s) {
  return [=](cairo_t* cr) {
    const double hw = kBubbleW / 2 - 6, hh = kBubbleH / 2 - 6;
    // The tail points right, at the guide beside the bubble.
    polygon(cr, {{hw - 4, -12}, {hw + 26, 6}, {hw - 4, 22}});
    fillOutline(cr, hex(0xfbf7ee), kInk, 3.5);
    box(cr, 0, 0, hw * 2, hh * 2, 26);
    fillOutline(cr, hex(0xfbf7ee), kInk, 3.5);
    polygon(cr, {{hw - 8, -8}, {hw + 4, 0}, {hw + 4, 12}, {hw - 8, 18}});
    fillFlat(cr, hex(0xfbf7ee));
    const double size = fitSize(cr, s.line1, s.line2, 28, kBubbleW - 80);
    const TextStyle st{.size = size, .fill = hex(0x24283a)};
    drawText(cr, s.line1, 0, -20, st);
    drawText(cr, s.line2, 0, 22, st);
  };
}

Painter nextArrow() {
  return [](cairo_t* cr) {
    polygon(cr, {{-8, -10}, {10, 0}, {-8, 10}});
    fillOutline(cr, hex(0xe0b848), kInk, 2);
  };
}

void addGuide(SkeletonBuilder& b) {
  // Beside the bubble's right end, above the defence button and left of the page arrow: clear
  // of the upgrade button and the first level icon the tutorial points at.
  b.bone("guide", "root", 445, -56);
  b.bone("bubble", "root", -10, -96);
  b.bone("next", "bubble", kBubbleW / 2 - 40, -kBubbleH / 2 + 26);
  b.hiddenPart("guide", "guide", {180, 270, guideOfficer(), 0, 0});
  b.hiddenPart("bubble", "bubble", {kBubbleW + 60, kBubbleH + 12, bubble(speeches().front())});
  for (std::size_t i = 1; i < speeches().size(); ++i)
    b.alt("bubble", std::string("bubble_") + speeches()[i].anim,
          {kBubbleW + 60, kBubbleH + 12, bubble(speeches()[i])});
  b.hiddenPart("next", "next", {24, 24, nextArrow()});
}

void addGlove(SkeletonBuilder& b) {
  b.bone("target", "root", 0, 0);
  b.bone("glove", "target", 0, 0);
  b.hiddenPart("ripple", "target", {60, 60, ripple()});
  b.hiddenPart("glove", "glove", {70, 80, glove(), 31, -36});
}

/// The guide speaks one line; looped steps keep still but breathe, one-shot steps pop in.
void speak(SkeletonBuilder& b, std::size_t index, bool once) {
  const Speech& s = speeches()[index];
  const std::string att = index == 0 ? std::string("bubble") : std::string("bubble_") + s.anim;
  auto a = b.anim(s.anim);
  a.attach("guide", {{0, "guide"}})
      .attach("bubble", {{0, att.c_str()}})
      .attach("next", {{0, "next"}});
  const double T = 1.2;
  if (once) {
    a.scale("bubble", {{0, 0.3, 0.3}, {0.2, 1.08, 1.08}, {0.32, 1, 1}})
        .alpha("bubble", {{0, 0}, {0.12, 1}});
    if (index == 3) a.translate("guide", {{0, 260, 0}, {0.35, -8, 0}, {0.5, 0, 0}});
    a.endAt(0.6);
    return;
  }
  a.wave("guide", Channel::Translate, T, T, 2, 0, 0, 1)
      .scale("next", {{0, 1, 1}, {T / 2, 1.35, 1.35}, {T, 1, 1}})
      .translate("next", {{0, 0, 0}, {T / 2, 4, 0}, {T, 0, 0}});
}

/// The glove taps (x, y), a screen position, in a loop.
void tap(SkeletonBuilder& b, const char* name, double x, double y) {
  const double dx = x - kCentreX, dy = y - kCentreY, T = kTapPeriod;
  b.anim(name)
      .attach("glove", {{0, "glove"}})
      .attach("ripple", {{0, nullptr}, {0.35, "ripple"}, {0.85, nullptr}})
      .translate("target", {{0, dx, dy}, {T, dx, dy}})
      .translate("glove", {{0, 18, -18}, {0.3, 0, 0}, {0.5, 0, 0}, {0.8, 18, -18}, {T, 18, -18}})
      .scale("glove", {{0, 1, 1}, {0.3, 0.9, 0.9}, {0.5, 0.9, 0.9}, {0.65, 1, 1}, {T, 1, 1}})
      .scale("ripple", {{0.35, 0.3, 0.3}, {0.85, 1.3, 1.3}})
      .alpha("ripple", {{0.35, 1}, {0.85, 0}});
}

}  // namespace

void addTutorialHand(AtlasDef& atlas, const CastOptions& opt) {
  SkeletonBuilder b(atlas, "tutorial_hand");
  b.bone("root", "", 0, 0);
  addGuide(b);
  addGlove(b);
  for (std::size_t i = 0; i < 3; ++i) speak(b, i, false);
  tap(b, "tutorial_01", 150, 120);                  // the map's upgrade button
  tap(b, "tutorial_02", 237, 174);                  // the buy button of the first shop card
  tap(b, "tutorial_03", 34, 728);                   // the shop's back button
  tap(b, "tutorial_04", opt.level1X, opt.level1Y);  // the first level icon
  tap(b, "tutorial_05", 640, 340);                  // the level panel's play button
  tap(b, "tutorial_06", 385, 190);                  // the first purchase button in battle
  for (std::size_t i = 3; i < speeches().size(); ++i) speak(b, i, true);
  b.finish();
}

}  // namespace skelgen
