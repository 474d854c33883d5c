/// @file contact_sheet.cpp Gallery sheets.
#include "gallery/contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/pose.h"
#include "core/text.h"
#include "gallery/deutan.h"

namespace skelgen {

namespace {

// Renders one labelled PNG per skeleton plus two line-ups, each followed by a copy with simulated
// colour blindness. Bounds are gathered over the sampled poses first, because they fix the scale,
// the cell size and the origin before a surface can be made. Each pose is then drawn by mapping
// rectangles of the atlas page through the bone transforms onto the sheet. Posed only borrows its
// skeleton and page, so the rendered sets must outlive the whole call.
constexpr int kFrames = 6;
constexpr double kLabel = 30;

struct Posed {
  const SkeletonDef* sk;
  const RenderedAtlas* page;
};

// Draws the pose's attachments in list order, so later ones cover earlier ones. (ox, oy) is where
// the skeleton's origin lands on the sheet and s is pixels per unit. Attachments that are fully
// transparent or have no rectangle on the page are skipped.
void drawPose(cairo_t* cr, const Pose& pose, const RenderedAtlas& page, double ox, double oy,
              double s) {
  for (const PosedAttachment& d : pose.draws) {
    if (d.color.a == 0) continue;
    auto it = page.rects.find(d.attachment->path);
    if (it == page.rects.end()) continue;
    const PixelRect& px = it->second;
    const AttachmentDef& a = *d.attachment;
    // Page pixel -> attachment units (y up, centred) -> skeleton -> sheet (y down).
    cairo_matrix_t img{a.width / px.w, 0, 0, -a.height / px.h, -a.width / 2, a.height / 2};
    const Affine& w = d.world;
    // Cairo takes a matrix column by column (xx, yx, xy, yy), hence c before b: x' = a*x + b*y +
    // w.x and y' = c*x + d*y + w.y.
    cairo_matrix_t world{w.a, w.c, w.b, w.d, w.x, w.y};
    cairo_matrix_t sheet{s, 0, 0, -s, ox, oy};
    cairo_matrix_t m;
    // cairo_matrix_multiply applies its second argument first and its third after it, so this
    // order is image, world, sheet. The result may be the same matrix as an operand.
    cairo_matrix_multiply(&m, &img, &world);
    cairo_matrix_multiply(&m, &m, &sheet);
    cairo_save(cr);
    cairo_transform(cr, &m);
    // The clip keeps neighbouring pictures on the atlas page from showing; the source offset below
    // moves this picture's corner to (0, 0).
    cairo_rectangle(cr, 0, 0, px.w, px.h);
    cairo_clip(cr);
    cairo_set_source_surface(cr, page.page.get(), -px.x, -px.y);
    cairo_paint_with_alpha(cr, d.color.a / 255.0);
    cairo_restore(cr);
  }
}

constexpr double kScreenHalfW = 700, kScreenHalfH = 420;

// Dividing by kFrames - 1 puts the first frame at 0 and the last exactly at the end: 1.5 s gives
// 0, 0.3, 0.6, 0.9, 1.2 and 1.5.
double frameTime(const AnimationDef& an, int i) {
  return an.duration() * i / (kFrames - 1);
}

/// Bounds over the frames drawn of the named animations (all when `only` is empty).
Bounds allBounds(const SkeletonDef& sk, const std::vector<std::string>& only = {}) {
  // Starting from the set-up pose gives a skeleton without animations a usable box too.
  Bounds b = setupBounds(sk);
  for (const AnimationDef& an : sk.animations)
    for (int i = 0; i < kFrames; ++i) {
      if (!only.empty() && std::find(only.begin(), only.end(), an.name) == only.end()) continue;
      Bounds f = poseBounds(poseAt(sk, "default", &an, frameTime(an, i)));
      if (f.empty()) continue;
      b.add(f.minX, f.minY);
      b.add(f.maxX, f.maxY);
    }
  if (b.empty()) b.add(0, 0);
  // With the origin inside, min <= 0 <= max holds on both axes, so the clamps below can't turn the
  // box inside out. A minX of -1300 becomes -700.
  b.add(0, 0);
  // What flies in from off the screen (banners sweep in from 1300 away) is not worth shrinking
  // every frame for: a frame shows at most one screen round the skeleton's origin.
  b.minX = std::max(b.minX, -kScreenHalfW);
  b.maxX = std::min(b.maxX, kScreenHalfW);
  b.minY = std::max(b.minY, -kScreenHalfH);
  b.maxY = std::min(b.maxY, kScreenHalfH);
  return b;
}

void label(cairo_t* cr, const std::string& text, double x, double y, double size = 12) {
  TextStyle st;
  st.size = size;
  st.align = Align::Left;
  st.fill = {0.95, 0.95, 0.9};
  drawText(cr, text, x, y, st);
}

void groundMark(cairo_t* cr, double ox, double oy, double w) {
  cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
  cairo_set_line_width(cr, 1);
  // For a whole oy, the half pixel centres the one-pixel line on a pixel row, so it isn't smeared
  // over two.
  cairo_move_to(cr, ox - w / 2, oy + 0.5);
  cairo_line_to(cr, ox + w / 2, oy + 0.5);
  cairo_stroke(cr);
  cairo_set_source_rgba(cr, 1, 0.9, 0.2, 0.8);
  // 6.3 is just over a full turn (6.283), which closes the dot.
  cairo_arc(cr, ox, oy, 2, 0, 6.3);
  cairo_fill(cr);
}

// The plain picture must be written first, since the simulation overwrites the surface's own
// pixels. A sheet "a.png" gets the companion "a_deutan.png".
void save(cairo_surface_t* s, const std::filesystem::path& file) {
  cairo_surface_write_to_png(s, file.string().c_str());
  simulateDeuteranopia(s);
  std::filesystem::path d = file;
  d.replace_filename(file.stem().string() + "_deutan.png");
  cairo_surface_write_to_png(s, d.string().c_str());
}

void background(cairo_t* cr, int w, int h) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.36, 0.42, 0.50);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.30, 0.33, 0.28);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  // The context holds its own reference to the pattern, so this only gives up the local one.
  cairo_pattern_destroy(g);
  (void)w;
}

// Lays out one row per animation with kFrames columns, and one more row if there are skins beyond
// the first. All cells share one size and scale, so frames can be compared directly.
void skeletonSheet(const Posed& p, const std::filesystem::path& dir) {
  const SkeletonDef& sk = *p.sk;
  const Bounds b = allBounds(sk);
  const double bw = b.maxX - b.minX, bh = b.maxY - b.minY;
  // Fits the longer side into 300 pixels but enlarges at most twice: a 100 x 200 box gets 1.5, a
  // 60 x 100 box gets 2 instead of 3. The 1.0 prevents a division by zero for an empty box.
  const double s = std::min(2.0, 300.0 / std::max({bw, bh, 1.0}));
  const double cellW = std::max(120.0, bw * s + 16), cellH = bh * s + 16 + kLabel;
  // Converted to int before subtracting, so a skeleton without skins gives -1 rather than a huge
  // unsigned number.
  const int extraSkins = static_cast<int>(sk.skins.size()) - 1;
  const int rows = static_cast<int>(sk.animations.size()) + (extraSkins > 0 ? 1 : 0);
  const int W = static_cast<int>(cellW * kFrames + 20);
  const int H = static_cast<int>(cellH * std::max(rows, 1) + 40);
  SurfacePtr surf(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H));
  cairo_t* cr = cairo_create(surf.get());
  background(cr, W, H);
  label(cr, sk.file + "  (scale " + std::to_string(s).substr(0, 4) + ")", 10, 16, 16);
  auto cell = [&](int row, int col, const std::string& skin, const AnimationDef* an, double t,
                  const std::string& text) {
    const double x0 = 10 + col * cellW, y0 = 34 + row * cellH;
    // Puts the box's left edge 8 pixels inside the cell and its top 8 pixels below the label
    // strip. maxY is added because y points down on the sheet.
    const double ox = x0 + 8 - b.minX * s, oy = y0 + kLabel + 8 + b.maxY * s;
    cairo_save(cr);
    cairo_rectangle(cr, x0, y0, cellW - 2, cellH - 2);  // a frame never spills into the next
    cairo_clip(cr);
    groundMark(cr, ox, oy, cellW - 10);
    drawPose(cr, poseAt(sk, skin, an, t), *p.page, ox, oy, s);
    cairo_restore(cr);
    // Drawn after the restore, so the cell's clip doesn't cut the text.
    label(cr, text, x0 + 4, y0 + 10, 11);
  };
  int row = 0;
  for (const AnimationDef& an : sk.animations) {
    for (int i = 0; i < kFrames; ++i) {
      char t[48];
      // snprintf cuts a long animation name to fit the buffer, which shortens the label and
      // nothing else.
      std::snprintf(t, sizeof t, "%s %.2f/%.2f", an.name.c_str(), frameTime(an, i), an.duration());
      cell(row, i, "default", &an, frameTime(an, i), t);
    }
    ++row;
  }
  // Starts at index 1 because the first skin gets no cell here. The row has kFrames columns, so
  // further skins are not drawn.
  for (int k = 1; k <= extraSkins && k <= kFrames; ++k) {
    const AnimationDef* an = sk.animations.empty() ? nullptr : &sk.animations.front();
    cell(row, k - 1, sk.skins[k].name, an, 0, "skin " + sk.skins[k].name);
  }
  cairo_destroy(cr);
  save(surf.get(), dir / (sk.file + ".png"));
}

/// Characters side by side at one scale, feet on one line: a frame of "move" and of "attack".
void lineup(const std::vector<Posed>& cast, const std::string& name, double s,
            const std::filesystem::path& dir) {
  if (cast.empty()) return;
  std::vector<Bounds> bounds;
  double width = 20, top = 0, bottom = 0;
  for (const Posed& p : cast) {
    // Leaving out the other animations, such as a fall, keeps the cells narrow.
    bounds.push_back(allBounds(*p.sk, {"move", "attack"}));
    // Must stay the same formula as cw below, or the characters would run off the sheet. At scale
    // 1.5 a box 100 wide takes 170 pixels, and one 40 wide takes the minimum of 90.
    width += std::max(90.0, (bounds.back().maxX - bounds.back().minX) * s + 20);
    // The largest reach above and below the origin is shared by the cast, which puts all origins
    // of a row on one line.
    top = std::max(top, bounds.back().maxY * s);
    bottom = std::max(bottom, -bounds.back().minY * s);
  }
  const double rowH = top + bottom + 50;
  const int W = static_cast<int>(width), H = static_cast<int>(rowH * 2 + 20);
  SurfacePtr surf(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H));
  cairo_t* cr = cairo_create(surf.get());
  background(cr, W, H);
  for (int row = 0; row < 2; ++row) {
    double x = 10;
    const double oy = 10 + row * rowH + 20 + top;
    for (std::size_t i = 0; i < cast.size(); ++i) {
      const SkeletonDef& sk = *cast[i].sk;
      const Bounds& b = bounds[i];
      const double cw = std::max(90.0, (b.maxX - b.minX) * s + 20);
      const AnimationDef* an = sk.findAnimation(row == 0 ? "move" : "attack");
      // A quarter into the move and 45% into the attack: 0.3 s of a 1.2 s move. Without such an
      // animation the time is 0.
      const double t = an ? an->duration() * (row == 0 ? 0.25 : 0.45) : 0;
      const double ox = x + 10 - b.minX * s;
      groundMark(cr, ox, oy, cw);
      drawPose(cr, poseAt(sk, "default", an, t), *cast[i].page, ox, oy, s);
      label(cr, sk.file, x + 2, 10 + row * rowH + 8, 11);
      x += cw;
    }
  }
  cairo_destroy(cr);
  save(surf.get(), dir / (name + ".png"));
}

}  // namespace

void writeContactSheets(const std::vector<RenderedSet>& sets, const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  std::vector<Posed> zombies, soldiers;
  for (const RenderedSet& set : sets)
    for (const SkeletonDef& sk : set.atlas->skeletons) {
      const Posed p{&sk, set.page};
      skeletonSheet(p, dir);
      // rfind with position 0 tests for a prefix only.
      if (sk.file.rfind("zombie", 0) == 0 && sk.file != "zombie_15_bomb") zombies.push_back(p);
      if (sk.file.rfind("soldier", 0) == 0 || sk.file == "general" || sk.file == "commander")
        soldiers.push_back(p);
    }
  // This is text order, in which "zombie_10" precedes "zombie_2". Soldiers keep the order in which
  // the sets list them.
  std::sort(zombies.begin(), zombies.end(),
            [](const Posed& a, const Posed& b) { return a.sk->file < b.sk->file; });
  lineup(zombies, "lineup_zombies", 1.5, dir);
  lineup(soldiers, "lineup_soldiers", 1.5, dir);
}

}  // namespace skelgen
