/*
 * Composes whole screens from finished picture files and saves each as a PNG. screens() builds
 * fixed lists of pictures, labels and dimming layers; writeMockups paints each list over black
 * through one shared Composer, in list order, so later items cover earlier ones. Positions count
 * upwards from the bottom left of the screen, and Composer turns them into Cairo's downward y when
 * it draws. The texts and coordinates are constants, so a layout changed elsewhere has to be
 * followed here by hand.
 */
#include "artgen/mockup.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <variant>
#include <vector>

#include "artgen/canvas.h"
#include "artgen/generate.h"
#include "artgen/image_io.h"
#include "artgen/shapes.h"
#include "artgen/text.h"

namespace artgen {

namespace {

// Size of each mockup in pixels; kH is also what y positions are subtracted from to turn them
// upside down.
constexpr double kW = 1280, kH = 768;

// A picture placed on the screen. The helpers fill file, x and y by position, so these three must
// stay first and in this order.
struct Pic {
  std::string file;
  double x, y;
  double sx = 1, sy = 1;
  // The point of the picture that lands on (x, y), as fractions from its bottom left: 0.5, 0.5 is
  // the centre and 0, 1 the top left corner.
  double ax = 0.5, ay = 0.5;
  bool flip = false;
  // Share of the width that is shown; 100 shows the whole picture.
  double percent = 100;  // horizontal bar
  // 0 keeps the left end in place, 1 the right end, and 0.5 the middle.
  double midX = 0;       // where the bar grows from
  bool additive = false;
  double alpha = 1;
};
// One piece of text, anchored like a picture but by the box around its rows.
struct Label {
  std::string text;
  double x, y, size;
  Rgb colour;
  double ax = 0.5, ay = 0.5;
  // Width in pixels at which rows break; 0 keeps the text on one row.
  double wrap = 0;
};
// A black layer over the whole screen. It darkens only what stands before it in the list.
struct Dim {
  double alpha;
};
using Item = std::variant<Pic, Label, Dim>;
// Name and contents of one mockup; the name becomes part of the output file name.
struct Screen {
  std::string name;
  std::vector<Item> items;
};

// Turns channels of 0 to 255 into the 0 to 1 that Cairo uses, so 255 gives 1.0.
Rgb rgb(int r, int g, int b) {
  return Rgb{r / 255.0, g / 255.0, b / 255.0};
}
const Rgb kCyanLabel = rgb(99, 255, 253), kSkyLabel = rgb(79, 188, 255),
          kGreenLabel = rgb(138, 255, 0);

// Draws items and owns the surfaces it has loaded. It can't be copied, because two copies would
// destroy the same surfaces.
class Composer {
 public:
  explicit Composer(std::string dir) : dir_(std::move(dir)) {}
  ~Composer() {
    for (auto& [name, s] : cache_) {
      // Entries are null for files that could not be read.
      if (s) cairo_surface_destroy(s);
    }
  }
  Composer(const Composer&) = delete;
  Composer& operator=(const Composer&) = delete;

  // An item holds exactly one alternative, so just one of the three branches runs.
  void draw(cairo_t* cr, const Item& item) {
    if (const auto* p = std::get_if<Pic>(&item)) drawPic(cr, *p);
    if (const auto* l = std::get_if<Label>(&item)) drawLabel(cr, *l);
    if (const auto* d = std::get_if<Dim>(&item)) {
      cairo_set_source_rgba(cr, 0, 0, 0, d->alpha);
      cairo_paint(cr);
    }
  }

 private:
  cairo_surface_t* picture(const std::string& file) {
    auto it = cache_.find(file);
    if (it != cache_.end()) return it->second;
    cairo_surface_t* s = readPicture((std::filesystem::path(dir_) / file).string());
    // A failed read is stored as null too, so a missing file is tried once and then skipped in
    // each place that uses it.
    cache_[file] = s;
    return s;
  }

  // Moves the origin to the picture's top left corner on the canvas, then scales, clips and
  // paints. With ay = 1 and y = 768 the top edge lands at 768 - 768 - 0 = 0; with ay = 0 the
  // bottom edge lands at 768 - y.
  void drawPic(cairo_t* cr, const Pic& p) {
    cairo_surface_t* s = picture(p.file);
    if (!s) return;
    const double w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    cairo_save(cr);
    // Node space: origin at the node's bottom-left, y down for drawing.
    cairo_translate(cr, p.x - p.ax * w * p.sx, kH - p.y - (1 - p.ay) * h * p.sy);
    // Applied after the move, so the offset stays in screen pixels and the lines below can work in
    // the picture's own pixels.
    cairo_scale(cr, p.sx, p.sy);
    const double shown = w * p.percent / 100;
    // For a picture 100 wide, 60 percent with midX 1 shows x 40 to 100, and 45 percent with midX
    // 0.5 shows 27.5 to 72.5.
    cairo_rectangle(cr, p.midX * (w - shown), 0, shown, h);
    cairo_clip(cr);
    // Mirrors after the clip is set, so midX refers to sides as seen on the screen. A flipped bar
    // that keeps its right 60 percent shows the left 60 percent of the file.
    if (p.flip) {
      cairo_translate(cr, w, 0);
      cairo_scale(cr, -1, 1);
    }
    cairo_set_source_surface(cr, s, 0, 0);
    // The filter belongs to the current source pattern, so it has to be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    // Adds the colours to what is already there, so black parts of the picture change nothing; the
    // restore brings the normal operator back.
    if (p.additive) cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_paint_with_alpha(cr, p.alpha);
    cairo_restore(cr);
  }

  // Lines broken at `wrap` width, like the game's wrapped labels.
  static std::vector<std::string> lines(cairo_t* cr, const Label& l) {
    // Without a limit the text is used as it stands, spaces included. Otherwise words are gathered
    // greedily: each joins the current row if the row still fits, or else starts a new one.
    if (l.wrap <= 0) return {l.text};
    std::vector<std::string> out;
    std::string line, word;
    // Moves the finished word into the current row. An empty word is ignored, so several spaces in
    // a row count as one.
    auto flush = [&] {
      if (word.empty()) return;
      const std::string trial = line.empty() ? word : line + " " + word;
      // A word wider than the limit still gets a row of its own, because an empty row is never
      // pushed out.
      if (!line.empty() && textWidth(cr, trial, l.size) > l.wrap) {
        out.push_back(line);
        line = word;
      } else {
        line = trial;
      }
      word.clear();
    };
    // The added space ends the last word, which would otherwise be lost.
    for (char c : l.text + " ") {
      if (c == ' ') {
        flush();
      } else {
        word += c;
      }
    }
    // The last row is still pending when the loop ends; a text without words gives no rows.
    if (!line.empty()) out.push_back(line);
    return out;
  }

  // Measures the rows, places their box by the anchor, then writes row by row. For one row of size
  // 30 at y 170, the box is 35.1 high, its top is 768 - 170 - 17.55 = 580.45 and the baseline
  // 608.35.
  void drawLabel(cairo_t* cr, const Label& l) {
    const auto rows = lines(cr, l);
    const double lineH = l.size * 1.17;
    double boxW = 0;
    for (const auto& r : rows) boxW = std::max(boxW, textWidth(cr, r, l.size));
    // A wrapped label takes the full limit as its box, even if its rows are shorter, and each row
    // is centred in it.
    if (l.wrap > 0) boxW = l.wrap;
    const double boxH = lineH * rows.size();
    const double left = l.x - l.ax * boxW, top = kH - l.y - (1 - l.ay) * boxH;
    cairo_save(cr);
    useGameFont(cr, l.size);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const double rw = textWidth(cr, rows[i], l.size);
      const double x = l.wrap > 0 ? left + (boxW - rw) / 2 : left;
      // Cairo places text by its baseline, so 0.93 of the size is added to the top of the row.
      cairo_move_to(cr, x, top + lineH * i + l.size * 0.93);
      setRgb(cr, l.colour);
      cairo_show_text(cr, rows[i].c_str());
    }
    cairo_restore(cr);
  }

  std::string dir_;
  std::map<std::string, cairo_surface_t*> cache_;
};

Pic pic(std::string file, double x, double y) {
  return Pic{std::move(file), x, y};
}
// Same factor both ways, with the centre staying on (x, y).
Pic scaled(std::string file, double x, double y, double s) {
  Pic p{std::move(file), x, y};
  p.sx = p.sy = s;
  return p;
}
// For pictures pinned by a corner or an edge instead of their centre.
Pic anchored(std::string file, double x, double y, double ax, double ay) {
  Pic p{std::move(file), x, y};
  p.ax = ax;
  p.ay = ay;
  return p;
}
Label text(std::string t, double x, double y, double size, Rgb c = Rgb{1, 1, 1}) {
  return Label{std::move(t), x, y, size, c};
}
// Like text(), but with the anchor given: ax = 0 starts the text at x, ax = 1 ends it there.
Label textAt(std::string t, double x, double y, double size, Rgb c, double ax, double ay) {
  Label l{std::move(t), x, y, size, c};
  l.ax = ax;
  l.ay = ay;
  return l;
}

// Appends the battle read-outs to a list that already holds the background. With defence set, a
// caption and a number take the place of the gate's bar at the top right.
void battleHud(std::vector<Item>& v, bool defence) {
  Pic left = pic("play/tsf.png", 205, 99), right = pic("play/tsf.png", 1075, 99);
  right.flip = true;
  for (int k = 0; k < 5; ++k) {
    // Five slots 170 apart, with centres from x 385 to 1065, each followed by its label 40 pixels
    // lower.
    v.push_back(pic("play/ic" + std::to_string(k) + ".png", 385 + 170 * k, 190));
    v.push_back(text("100", 385 + 170 * k, 150, 30, kCyanLabel));
  }
  v.push_back(left);
  v.push_back(right);
  v.push_back(pic("play/ig2.png", 97, 86));
  Pic charge = pic("play/ig1.png", 97, 86);
  // Lies exactly over ig2.png and shows the middle 45 percent of its width.
  charge.percent = 45;
  charge.midX = 0.5;
  v.push_back(charge);
  v.push_back(text("300", 180, 25, 24, kGreenLabel));
  v.push_back(pic("play/isl.png", 1183, 86));
  v.push_back(text("600", 1092, 24, 24, rgb(0, 255, 0)));
  v.push_back(pic("play/bbb.png", 215, 190));
  v.push_back(pic("play/bs.png", 40, 730));
  // Anchored by its top left corner to the top left of the screen; the bar after it is pinned by
  // its bottom left, so it shrinks towards the left.
  v.push_back(anchored("play/rhb.png", 0, 768, 0, 1));
  Pic hp = anchored("play/rh.png", 70, 723, 0, 0);
  hp.percent = 70;
  v.push_back(hp);
  v.push_back(pic("play/icon_battery.png", 130, 700));
  v.push_back(textAt("150", 162, 683, 30, kSkyLabel, 0, 0));
  v.push_back(pic("play/money_bar.png", 660, 720));
  v.push_back(text("1234567", 680, 726, 32, kGreenLabel));
  v.push_back(pic("play/tab_amount.png", 460, 725));
  v.push_back(textAt("12/30", 485, 736, 24, rgb(255, 113, 112), 0.5, 1));
  v.push_back(pic("play/auto_off.png", 840, 720));
  v.push_back(pic("play/speed_off.png", 840, 666));
  if (defence) {
    v.push_back(pic("play/text_md.png", 1070, 730));
    v.push_back(text("07", 1235, 728, 32, kSkyLabel));
  } else {
    v.push_back(anchored("play/zhb.png", 1280, 768, 1, 1));
    Pic gate = anchored("play/zh.png", 1197, 727, 1, 0);
    // The mirrored counterpart of the bar on the left: pinned at its right end, it loses its left
    // part as the value falls.
    gate.flip = true;
    gate.percent = 60;
    gate.midX = 1;
    v.push_back(gate);
  }
}

// Builds the mockups in the order they are written. In each block the background goes first, then
// dimming, then whatever should stay bright.
std::vector<Screen> screens() {
  std::vector<Screen> out;
  {
    // Doubling around (640, 384) makes a 640 by 384 background fill the screen.
    Screen s{"battle", {scaled("sp.jpg", 640, 384, 2)}};
    // Cell points of the field, to check the ground band.
    for (int r = 0; r < 6; ++r) {
      // Marks every fourth column from 0 to 20 in six rows. Each row lies 16 higher and 10 further
      // right, so the last mark is at 30 + 1200 + 50 = 1280, 270 + 80 = 350.
      for (int c = 0; c < 21; c += 4) {
        s.items.push_back(scaled("br.png", 30 + 60 * c + 10 * r, 270 + 16 * r, 0.2));
      }
    }
    battleHud(s.items, false);
    out.push_back(std::move(s));
  }
  {
    Screen s{"defence", {scaled("bgd.jpg", 640, 384, 2)}};
    battleHud(s.items, true);
    out.push_back(std::move(s));
  }
  {
    Screen s{"pause", {scaled("sp.jpg", 640, 384, 2)}};
    battleHud(s.items, false);
    // Comes after the read-outs, so they are darkened with the field while the pop-up stays
    // bright.
    s.items.push_back(Dim{150 / 255.0});
    s.items.push_back(pic("play/pop_up.png", 640, 384));
    s.items.push_back(pic("set/button_cancel.png", 980, 460));
    s.items.push_back(text("SETTING", 640, 440, 35, kCyanLabel));
    const char* icons[] = {"set/button_replay.png", "set/sa0.png", "set/button_rate.png",
                           "set/button_download.png", "set/button_exit.png"};
    // Placed under the second button, whose centre is 360 + 140 = 500; it must go in before the
    // buttons.
    s.items.push_back(pic("set/effect_button.png", 500, 360));
    for (int i = 0; i < 5; ++i) s.items.push_back(pic(icons[i], 360 + 140 * i, 360));
    out.push_back(std::move(s));
  }
  {
    Screen s{"reward", {scaled("sp.jpg", 640, 384, 2)}};
    battleHud(s.items, false);
    s.items.push_back(pic("reward/tab_reward.png", 640, 444));
    s.items.push_back(text("MISSION COMPLETE", 660, 715, 30, rgb(43, 247, 255)));
    s.items.push_back(textAt("2660", 640, 320, 40, rgb(137, 255, 0), 0, 0));
    s.items.push_back(text("Level : 05", 660, 640, 40, rgb(43, 247, 255)));
    s.items.push_back(pic("reward/iconfirstreward.png", 680, 464));
    s.items.push_back(pic("reward/text_first_clear_bonus.png", 470, 500));
    s.items.push_back(pic("reward/button_bonus.png", 500, 210));
    s.items.push_back(pic("reward/button_claim.png", 820, 210));
    s.items.push_back(textAt("x3", 500, 180, 30, rgb(137, 255, 0), 0, 0));
    out.push_back(std::move(s));
  }
  {
    Screen s{"map", {}};
    Pic bg = scaled("map.jpg", 640, 384, 2);
    // Over the black canvas, adding gives the background its own colours.
    bg.additive = true;
    s.items.push_back(bg);
    Pic scan = pic("maps/effect_scan.png", 420, 384);
    scan.sx = 2;
    scan.sy = 10;
    scan.additive = true;
    s.items.push_back(scan);
    // Centres of the five level icons. The glow and the cursor repeat the third one's x of 620 in
    // their own constants, so they have to be moved along with it.
    const double icons[5][2] = {{260, 300}, {430, 430}, {620, 280}, {820, 430}, {1000, 300}};
    const char* files[5] = {"maps/ic0.png", "maps/ic0.png", "maps/ic1.png", "maps/ic2.png",
                            "maps/ibc2.png"};
    Pic glowUnder = pic("maps/els.png", 620, 280);
    glowUnder.additive = true;
    s.items.push_back(glowUnder);
    for (int j = 0; j < 5; ++j) {
      const double x = icons[j][0], y = icons[j][1];
      s.items.push_back(pic(files[j], x, y));
      // The last icon stands for the boss: the beam rises from 10 above its centre and the
      // portrait hangs 110 above it.
      if (j == 4) {
        Pic beam = anchored("maps/tab_icon_boss.png", x, y + 10, 0.5, 0);
        beam.additive = true;
        s.items.push_back(beam);
        s.items.push_back(pic("maps/ils0.png", x, y + 110));
        s.items.push_back(text("05", x, y, 30, rgb(255, 255, 0)));
      } else {
        // The fixed zero makes two digits from 01 to 04 and would be wrong from 10 on.
        s.items.push_back(text("0" + std::to_string(j + 1), x, y, 22, kCyanLabel));
      }
    }
    s.items.push_back(pic("maps/curso.png", 620, 340));
    s.items.push_back(pic("maps/header.png", 640, 708));
    s.items.push_back(text("WORLD MAP", 640, 715, 36, kSkyLabel));
    s.items.push_back(pic("play/icon_money.png", 130, 710));
    s.items.push_back(textAt("1234567", 180, 696, 32, kGreenLabel, 0, 0));
    s.items.push_back(pic("maps/button_back.png", 34, 728));
    s.items.push_back(pic("maps/add_money00.png", 370, 710));
    s.items.push_back(pic("set/button_rate.png", 932, 712));
    s.items.push_back(pic("set/sa0.png", 1057, 712));
    s.items.push_back(pic("set/button_download.png", 1180, 712));
    s.items.push_back(pic("maps/button_upgrade.png", 150, 120));
    s.items.push_back(pic("maps/bmd.png", 1130, 120));
    s.items.push_back(textAt("07", 1185, 55, 40, kSkyLabel, 0, 0));
    s.items.push_back(pic("upgrade/nb0.png", 1240, 384));
    // The same arrow file as on the right, mirrored.
    Pic leftArrow = pic("upgrade/nb0.png", 40, 384);
    leftArrow.flip = true;
    s.items.push_back(leftArrow);
    s.items.push_back(pic("maps/bfc.png", 620, 630));
    s.items.push_back(pic("maps/ic_daily_reward.png", 170, 615));
    s.items.push_back(text("23:59:59", 230, 615, 30, rgb(241, 187, 38)));
    out.push_back(std::move(s));
  }
  {
    Screen s{"level", {scaled("map.jpg", 640, 384, 2), Dim{150 / 255.0}}};
    s.items.push_back(scaled("maps/tab_level.png", 640, 384, 1.4));
    // Uses the same factor as the panel, so the button keeps its proportion to it.
    s.items.push_back(scaled("maps/button_play01.png", 640, 340, 1.4));
    s.items.push_back(text("LEVEL 03", 640, 480, 64));
    out.push_back(std::move(s));
  }
  {
    Screen s{"coins", {scaled("map.jpg", 640, 384, 2), Dim{160 / 255.0}}};
    s.items.push_back(pic("buycard/tbc.png", 640, 384));
    s.items.push_back(text("BUY CREDITS", 640, 560, 30, kSkyLabel));
    s.items.push_back(
        text("Purchase additional credits to upgrade your ally", 640, 520, 24, kCyanLabel));
    s.items.push_back(pic("buycard/bc01.png", 1000, 560));
    const char* coins[] = {"5000", "25000", "100000", "500000"};
    const char* prices[] = {"$0.99", "$4.99", "$14.99", "$59.99"};
    // Four columns with centres at 400, 560, 720 and 880, each with picture, amount and price
    // below one another.
    for (int i = 0; i < 4; ++i) {
      const double x = 400 + 160 * i;
      s.items.push_back(pic("buycard/tp" + std::to_string(i) + ".png", x, 400));
      s.items.push_back(pic("buycard/tp.png", x, 280));
      s.items.push_back(text(coins[i], x, 280, 30, kGreenLabel));
      s.items.push_back(text(prices[i], x, 220, 30));
    }
    out.push_back(std::move(s));
  }
  {
    Screen s{"shop", {scaled("bu.jpg", 640, 384, 2)}};
    const char* names[] = {"Gunner", "Factory", "Commander"};
    const char* descs[] = {"Normal movement speed, attack single target, attack land and air",
                           "Produces energy each 4 seconds", "Increase soldier's ATK"};
    const char* icons[] = {"upgrade/ica.png", "upgrade/ice.png", "upgrade/ica.png"};
    // Three cards 400 apart. (x0, y0) is 165 left of and 260 below the card's centre, (75, 124)
    // for the first, and the other items count from it.
    for (int i = 0; i < 3; ++i) {
      const double cx = 240 + 400 * i, x0 = cx - 165, y0 = 384 - 260;
      s.items.push_back(pic("upgrade/tab_character.png", cx, 384));
      s.items.push_back(textAt("LV 12/35", x0 + 40, y0 + 450, 20, rgb(255, 127, 0), 0, 0));
      s.items.push_back(textAt(i == 2 ? "MAX LEVEL" : "NEXT LEVEL", x0 + 40, y0 + 88, 20,
                               i == 2 ? rgb(255, 0, 255) : kSkyLabel, 0, 0));
      s.items.push_back(text(names[i], x0 + 135, y0 + 490, 20));
      // The only wrapped label; its rows break at 260 and are centred around x0 + 170.
      Label d = text(descs[i], x0 + 170, y0 + 160, 20, kSkyLabel);
      d.wrap = 260;
      s.items.push_back(d);
      s.items.push_back(anchored(icons[i], x0 + 40, y0 + 260, 0, 0));
      s.items.push_back(textAt("1250", x0 + (i == 1 ? 180 : 140), y0 + 260, 25, kCyanLabel, 0, 0));
      s.items.push_back(textAt("+5", x0 + 300, y0 + 260, 25, kGreenLabel, 1, 0));
      // Only the first card has a second row of values, 50 pixels below the first.
      if (i == 0) {
        s.items.push_back(anchored("upgrade/ichp.png", x0 + 40, y0 + 210, 0, 0));
        s.items.push_back(textAt("100", x0 + 140, y0 + 210, 25, kCyanLabel, 0, 0));
        s.items.push_back(textAt("+5", x0 + 300, y0 + 210, 25, kGreenLabel, 1, 0));
      }
      // The third card is at its highest level and so has no price. On the second, another picture
      // is laid over the button after its price, at the same centre.
      if (i < 2) {
        s.items.push_back(pic("upgrade/bu0.png", x0 + 162, y0 + 50));
        s.items.push_back(textAt("15000", x0 + 120, y0 + 47, 30, kGreenLabel, 0, 0.5));
        s.items.push_back(scaled("play/icon_money.png", x0 + 100, y0 + 47, 0.5));
        if (i == 1) s.items.push_back(pic("upgrade/bu3.png", x0 + 162, y0 + 50));
      }
    }
    s.items.push_back(pic("maps/header.png", 640, 708));
    s.items.push_back(text("UPGRADE", 640, 715, 36, kSkyLabel));
    s.items.push_back(pic("play/icon_money.png", 130, 710));
    s.items.push_back(textAt("25300", 180, 696, 32, kGreenLabel, 0, 0));
    s.items.push_back(pic("maps/button_back.png", 34, 728));
    s.items.push_back(pic("maps/add_money00.png", 370, 710));
    s.items.push_back(pic("set/button_rate.png", 932, 712));
    s.items.push_back(pic("set/sa1.png", 1057, 712));
    s.items.push_back(pic("set/button_download.png", 1180, 712));
    s.items.push_back(pic("upgrade/nb0.png", 1240, 384));
    // Together with sa1.png above, this differs from the map screen, so both pictures of each pair
    // appear in the mockups.
    Pic leftArrow = pic("upgrade/nb1.png", 40, 384);
    leftArrow.flip = true;
    s.items.push_back(leftArrow);
    out.push_back(std::move(s));
  }
  {
    Screen s{"rate", {scaled("map.jpg", 640, 384, 2), Dim{160 / 255.0}}};
    s.items.push_back(pic("rate/popup_rate.png", 640, 420));
    s.items.push_back(pic("rate/button_rate.png", 675, 220));
    s.items.push_back(pic("rate/button_cancel.png", 870, 660));
    out.push_back(std::move(s));
  }
  {
    Screen s{"quit", {scaled("map.jpg", 640, 384, 2), Dim{160 / 255.0}}};
    s.items.push_back(pic("play/pop_up.png", 640, 384));
    s.items.push_back(text("Are you sure you want to exit?", 640, 430, 30));
    // Backings for the two answers, put in first so that the words lie on top at the same centres.
    s.items.push_back(pic("play/pop_up_eff.png", 440, 350));
    s.items.push_back(pic("play/pop_up_eff.png", 840, 350));
    s.items.push_back(text("Yes", 440, 350, 40, kCyanLabel));
    s.items.push_back(text("No", 840, 350, 40, kCyanLabel));
    out.push_back(std::move(s));
  }
  {
    Screen s{"loading", {}};
    // Drawn at its own size, unlike the other backgrounds, which are doubled.
    Pic bg = pic("hp.jpg", 640, 384);
    s.items.push_back(bg);
    s.items.push_back(text("Loading ...", 640, 170, 30));
    out.push_back(std::move(s));
  }
  return out;
}

}  // namespace

// Returns how many files were written. A file that can't be saved is logged and the rest still
// follow; a missing picture is just left out and doesn't lower the count.
int writeMockups(const std::string& assetDir, const std::string& outPrefix, std::ostream& log) {
  // Shared by the whole run, so a picture used on several screens is read from disk once.
  Composer composer(assetDir);
  int written = 0;
  for (const Screen& screen : screens()) {
    Canvas canvas(static_cast<int>(kW), static_cast<int>(kH));
    // An opaque black base for pictures that are added rather than painted over.
    cairo_set_source_rgb(canvas.cr(), 0, 0, 0);
    cairo_paint(canvas.cr());
    for (const Item& item : screen.items) composer.draw(canvas.cr(), item);
    // The prefix is joined without a separator: out/m_ gives out/m_battle.png, and a bare folder
    // needs its slash.
    const std::string path = outPrefix + screen.name + ".png";
    if (makeParentDir(path) && canvas.savePng(path)) {
      log << path << "\n";
      ++written;
    } else {
      log << "mockups: cannot write " << path << "\n";
    }
  }
  return written;
}

}  // namespace artgen
