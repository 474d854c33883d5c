// The loading splash, the world map and the armoury behind the upgrade shop.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "artgen/backgrounds.h"
#include "artgen/figures.h"
#include "artgen/paint.h"
#include "artgen/palette.h"
#include "artgen/pictograms.h"
#include "artgen/rng.h"
#include "artgen/shapes.h"
#include "artgen/text.h"

namespace artgen {

namespace {
constexpr double kPi = 3.14159265358979323846;

// Eases from 0 at a to 1 at b and stays flat outside. With (0.52, 0.64, 0.55), t is 0.25 and the
// result about 0.16. The bounds must differ, since their difference is the divisor.
double smoothstep(double a, double b, double x) {
  const double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// Stop offsets are fractions of h, from 0 at the top to 1 at the bottom. The context holds its own
// reference to the pattern, so the destroy call drops only the one created here.
void verticalSky(cairo_t* cr, double w, double h,
                 std::initializer_list<std::pair<double, Rgb>> stops) {
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  for (const auto& [t, c] : stops) cairo_pattern_add_color_stop_rgb(p, t, c.r, c.g, c.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void fortress(cairo_t* cr, Rgb stone, Rng& rng) {
  // Cliff, curtain wall, towers with pointed roofs and lit windows.
  cairo_new_path(cr);
  cairo_move_to(cr, -10, 768);
  cairo_line_to(cr, -10, 430);
  cairo_curve_to(cr, 160, 420, 360, 440, 470, 500);
  cairo_curve_to(cr, 520, 560, 560, 640, 600, 768);
  cairo_close_path(cr);
  setRgb(cr, darker(stone, 0.3));
  cairo_fill(cr);
  setRgb(cr, stone);
  cairo_rectangle(cr, 20, 352, 400, 90);
  cairo_fill(cr);
  // Battlements 12 wide every 20 pixels leave gaps of 8. They reach 2 pixels into the wall, which
  // begins at y 352, so no seam shows.
  for (int i = 0; i < 20; ++i) {
    cairo_rectangle(cr, 20 + i * 20, 340, 12, 14);
  }
  cairo_fill(cr);
  // Each row is left edge, top and width. The towers end at y 442, level with the foot of the
  // wall.
  const double towers[][3] = {{40, 250, 54}, {170, 200, 64}, {300, 260, 50}, {400, 300, 44}};
  for (const auto& t : towers) {
    const double x = t[0], top = t[1], tw = t[2];
    cairo_rectangle(cr, x, top, tw, 442 - top);
    setRgb(cr, stone);
    cairo_fill(cr);
    pathPolygon(cr, {x - 8, top, x + tw / 2, top - tw * 1.3, x + tw + 8, top});
    setRgb(cr, darker(stone, 0.25));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x + tw / 2, top - tw * 1.3);
    cairo_line_to(cr, x + tw / 2, top - tw * 1.3 - 30);
    setRgb(cr, stone);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    pathPolygon(cr, {x + tw / 2, top - tw * 1.3 - 30, x + tw / 2 + 26, top - tw * 1.3 - 23,
                     x + tw / 2, top - tw * 1.3 - 16});
    setRgb(cr, pal::kSoldierBlue);
    cairo_fill(cr);
    for (int k = 0; k < 3; ++k) {
      const double wy = top + 20 + k * 40;
      // About a quarter of the windows stay dark. The lowest one now is at 300 + 20 + 80 = 400; a
      // tower with its top below y 320 would lose its last window and draw one random number
      // fewer, which would also change the horde drawn afterwards from the same generator.
      if (wy > 420 || rng.unit() < 0.25) continue;
      glow(cr, x + tw / 2, wy + 7, 16, hex(0xffb040), 0.6);
      cairo_rectangle(cr, x + tw / 2 - 5, wy, 10, 15);
      setRgb(cr, hex(0xffd27a));
      cairo_fill(cr);
    }
  }
}

void horde(cairo_t* cr, Rgb body, Rng& rng) {
  // Rows of shambling silhouettes, arms out, eyes glowing.
  for (int row = 0; row < 3; ++row) {
    const double base = 560 + row * 70, scale = 0.8 + row * 0.35;
    const Rgb c = darker(body, 0.25 * row);
    for (double x = 700 + row * 30; x < 1320; x += rng.range(46, 70) * scale) {
      const double hgt = rng.range(90, 120) * scale, y = base + rng.range(-10, 10);
      cairo_new_path(cr);
      cairo_move_to(cr, x - 22 * scale, y + 200);
      cairo_line_to(cr, x - 20 * scale, y - hgt * 0.55);
      cairo_curve_to(cr, x - 18 * scale, y - hgt * 0.75, x + 18 * scale, y - hgt * 0.75,
                     x + 20 * scale, y - hgt * 0.55);
      cairo_line_to(cr, x + 22 * scale, y + 200);
      cairo_close_path(cr);
      setRgb(cr, c);
      cairo_fill(cr);
      pathEllipse(cr, x + rng.range(-4, 4), y - hgt * 0.85, 15 * scale, 17 * scale);
      cairo_fill(cr);
      cairo_new_path(cr);
      const double ay = y - hgt * 0.5;
      cairo_move_to(cr, x - 12 * scale, ay);
      cairo_line_to(cr, x - 52 * scale, ay - rng.range(0, 20) * scale);
      cairo_move_to(cr, x + 10 * scale, ay + 6);
      cairo_line_to(cr, x - 44 * scale, ay + rng.range(-4, 18) * scale);
      cairo_set_line_width(cr, 10 * scale);
      cairo_stroke(cr);
      // The eyes land at x - 10 * scale and x, left of the head's middle, so the figures look the
      // way their arms reach, towards the fortress.
      for (int side = -1; side <= 1; side += 2) {
        const double ex = x - 5 * scale + side * 5 * scale, ey = y - hgt * 0.87;
        glow(cr, ex, ey, 7 * scale, hex(0xffe070), 0.8);
        pathCircle(cr, ex, ey, 2 * scale);
        fillSolid(cr, hex(0xfff8c0));
        cairo_new_path(cr);
      }
    }
  }
}

}  // namespace

// Layers go from the sky forward, and the ground must follow the horde to hide its feet. Sky,
// ridges and ground stretch with w and h, but the sun, title and figures use fixed coordinates
// around x 640, which suits a width of about 1280. Fixed seeds make each run give the same
// picture.
void drawLoadingSplash(cairo_t* cr, int w, int h, int) {
  verticalSky(cr, w, h,
              {{0, hex(0x0c1432)},
               {0.32, hex(0x35285a)},
               {0.6, hex(0xd8684a)},
               {0.72, hex(0xffb060)},
               {1, hex(0xffb060)}});
  glow(cr, 640, 540, 480, hex(0xffc880), 0.6);
  pathCircle(cr, 640, 545, 95);
  fillSolid(cr, hex(0xfff0c0));
  cairo_new_path(cr);
  ValueNoise far(41), near(42);
  pathRidge(cr, far, -10, w + 10.0, 505, 46, 190, h);
  setRgb(cr, hex(0x6a3e6a));
  cairo_fill(cr);
  pathRidge(cr, near, -10, w + 10.0, 560, 28, 120, h);
  setRgb(cr, hex(0x3a2446));
  cairo_fill(cr);
  Rng rng(17);
  cairo_save(cr);
  // Lowers the whole fortress by 70 pixels, putting the wall's top at y 422. The restore keeps the
  // horde from moving with it.
  cairo_translate(cr, 0, 70);
  fortress(cr, hex(0x18203e), rng);
  cairo_restore(cr);
  horde(cr, hex(0x2a1830), rng);
  // Ground, dark and calm where "Loading ..." is written (y 598).
  cairo_new_path(cr);
  cairo_move_to(cr, 0, h);
  cairo_line_to(cr, 0, 640);
  cairo_curve_to(cr, 400, 600, 900, 620, w, 650);
  cairo_line_to(cr, w, h);
  cairo_close_path(cr);
  fillV(cr, 600, h, hex(0x1a1222), hex(0x06040a));
  cairo_new_path(cr);
  glow(cr, 640, 200, 520, hex(0xffd890), 0.18);
  TextStyle title;
  title.size = 124;
  title.top = hex(0xfff6c8);
  title.bottom = pal::kGold;
  title.inkWidth = 16;
  title.shadowAlpha = 0.7;
  drawTextFit(cr, "TARVELMONT", 640, 200, 1080, title);
  // Both effects work on the finished surface, so they come last and cover the title too.
  addGrain(cairo_get_target(cr), 0.05, 3);
  addVignette(cairo_get_target(cr), 0.4);
}

namespace {
// The point (x, y) is the foot of the glyph, which is why sorting by y gives the right overlap.
// Only mountains use blight for their colour; trees show it through kind.
struct Stamp {
  double x, y, size;
  int kind;  // 0 pine, 1 blighted tree, 2 mountain
  double blight;
};

// The dark face is laid down whole and the light one covers its left part, matching the map's
// light from the upper left. The peak leans 0.1 of the size to the left and stands 1.15 sizes
// high: size 10 gives a base 20 wide and a peak 11.5 up.
void mountainGlyph(cairo_t* cr, const Stamp& m) {
  const double s = m.size, x = m.x, y = m.y;
  const Rgb rockLight = mix(hex(0xb8a88a), hex(0x9a8aa0), m.blight);
  const Rgb rockDark = mix(hex(0x5a4a3a), hex(0x3e3048), m.blight);
  pathPolygon(cr, {x - s, y, x - s * 0.1, y - s * 1.15, x + s, y});
  fillSolid(cr, rockDark);
  cairo_new_path(cr);
  pathPolygon(cr, {x - s, y, x - s * 0.1, y - s * 1.15, x + s * 0.05, y});
  fillSolid(cr, rockLight);
  cairo_new_path(cr);
  pathPolygon(cr, {x - s * 0.42, y - s * 0.68, x - s * 0.1, y - s * 1.15, x + s * 0.32, y - s * 0.7,
                   x + s * 0.08, y - s * 0.78, x - s * 0.16, y - s * 0.6});
  fillSolid(cr, hex(0xf4f2ee));
  cairo_new_path(cr);
  pathPolygon(cr, {x - s, y, x - s * 0.1, y - s * 1.15, x + s, y});
  outline(cr, hex(0x1e1610), 1, 0.8);
  cairo_new_path(cr);
}

void treeGlyph(cairo_t* cr, const Stamp& t) {
  const double s = t.size;
  if (t.kind == 0) {
    pathPolygon(cr, {t.x, t.y - s, t.x + s * 0.45, t.y - s * 0.15, t.x - s * 0.45, t.y - s * 0.15});
    fillLit(cr, Box{t.x - s / 2, t.y - s, s, s}, hex(0x4e8a44), hex(0x1c3e22));
    outline(cr, hex(0x0e1e10), 0.8, 0.8);
  } else {
    pathCircle(cr, t.x, t.y - s * 0.55, s * 0.38);
    fillLit(cr, Box{t.x - s / 2, t.y - s, s, s}, hex(0x6a5680), hex(0x2a1e38));
    outline(cr, hex(0x140c1c), 0.8, 0.8);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, t.x, t.y - s * 0.15);
  cairo_line_to(cr, t.x, t.y);
  setRgb(cr, hex(0x3a2414));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}
}  // namespace

void drawWorldMap(cairo_t* cr, int w, int h, int) {
  // A continent running from green farmland on the left into blighted land on the right:
  // colours from a seeded height field lit from the top left, then forests, mountains and
  // waves stamped on in the manner of a painted chart.
  cairo_surface_t* s = cairo_get_target(cr);
  // Pixels are written straight into memory, so the target must be an image surface with 32-bit
  // pixels. Cairo needs the flush before such access and the mark_dirty call before it draws
  // again.
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  ValueNoise height(51), blight(52), detail(53);
  // Height is noise plus a mask that is 1 at (w / 2, 0.55 h) and falls outwards, going negative in
  // the corners; 0.5 is the coast. With noise at 0.5 the centre gets 0.36 + 0.56 = 0.92, and the
  // left edge at that height about 0.45, which is sea.
  auto land = [&](double x, double y) {
    const double nx = (x - w / 2.0) / (w * 0.56), ny = (y - h * 0.55) / (h * 0.55);
    const double mask = 1 - std::sqrt(nx * nx * 0.9 + ny * ny);
    return height.fbm(x / 150, y / 150, 4) * 0.72 + mask * 0.56;
  };
  // Noise shifts the border between green and blighted land so that it isn't a straight vertical
  // line. With noise at 0.5 there is no shift, and x = 0.65 w gives exactly 0.5.
  auto blightAt = [&](double x, double y) {
    return smoothstep(0.45, 0.85, x / double(w) + (blight.at(x / 70.0, y / 70.0) - 0.5) * 0.3);
  };
  const Rgb seaDeep = hex(0x0c2444), seaShallow = hex(0x2c7098), sand = hex(0xd8c28c);
  // Hill shading can push a channel past 1. Without the clamp the value would spill into the
  // neighbouring channel when shifted.
  auto byte = [](double v) {
    return static_cast<std::uint32_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5);
  };
  auto colourAt = [&](double x, double y) {
    const double e = land(x, y);
    const double t = blightAt(x, y);
    const double d = detail.fbm(x / 9.0, y / 9.0, 2) - 0.5;
    Rgb c;
    if (e < 0.5) {
      c = mix(seaDeep, seaShallow, smoothstep(0.3, 0.5, e));
      if (e > 0.485) c = mix(c, hex(0xbfe8f0), 0.45);
    } else {
      // Compares this point with one 1.5 pixels up and to the left. If that one is lower, the
      // slope faces the light: a difference of -0.02 gives a shade of 1.2. Differences beyond 0.03
      // are cut off by the clamp.
      const double shade = std::clamp(1 + (land(x - 1.5, y - 1.5) - e) * -10.0, 0.7, 1.3);
      const Rgb low = mix(hex(0x76a64a), hex(0x74687a), t);
      const Rgb mid = mix(hex(0x4f7e3c), hex(0x54465e), t);
      const Rgb high = mix(hex(0x9a8a62), hex(0x6e5e66), t);
      // Sand covers heights from 0.5 to 0.515, then lowland blends into woodland up to 0.64 and
      // into rock up to 0.74. The stamping below uses the same height field, so changing these
      // bands may call for changing its limits as well.
      c = e < 0.515 ? sand : mix(low, mid, smoothstep(0.52, 0.64, e));
      if (e > 0.64) c = mix(c, high, smoothstep(0.64, 0.74, e));
      c = lighter(c, d * 0.12 + (height.fbm(x / 35.0, y / 35.0, 2) - 0.5) * 0.16);
      c = Rgb{c.r * shade, c.g * shade, c.b * shade};
    }
    return c;
  };
  // Four samples a pixel, so the coast and the sand line stay smooth when the map is shown
  // at twice its size.
  for (int y = 0; y < h; ++y) {
    // Rows are stride bytes apart, which may be more than 4 * w, so each row's start is worked out
    // from the stride.
    auto* px = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      Rgb sum{0, 0, 0};
      for (const double oy : {-0.25, 0.25}) {
        for (const double ox : {-0.25, 0.25}) {
          const Rgb c = colourAt(x + ox, y + oy);
          sum = Rgb{sum.r + c.r / 4, sum.g + c.g / 4, sum.b + c.b / 4};
        }
      }
      px[x] = 0xff000000u | (byte(sum.r) << 16) | (byte(sum.g) << 8) | byte(sum.b);
    }
  }
  cairo_surface_mark_dirty(s);
  // Stamps on a jittered grid, drawn from the top down so nearer ones overlap farther ones.
  Rng rng(54);
  ValueNoise woods(55);
  std::vector<Stamp> stamps;
  // Cells are 7 pixels apart and the jitter is at most 3 each way, so neighbours never swap
  // places. Trees draw one more random number for their size, so moving the terrain also changes
  // the later jitter.
  for (double gy = 4; gy < h; gy += 7) {
    for (double gx = 4; gx < w; gx += 7) {
      const double x = gx + rng.range(-3, 3), y = gy + rng.range(-3, 3);
      const double e = land(x, y), t = blightAt(x, y);
      // The fmod test keeps every other cell in a row, giving the larger mountains room. Height
      // 0.84 makes one of size 14. Heights from 0.72 to 0.74 get no stamp, which leaves a bare
      // strip between forest and peaks.
      if (e > 0.74 && std::fmod(gx + gy * 0.5, 14) < 7.5) {
        stamps.push_back(Stamp{x, y, 8 + (e - 0.74) * 60, 2, t});
      } else if (e > 0.55 && e < 0.72 && woods.fbm(x / 40, y / 40, 3) > 0.52) {
        stamps.push_back(Stamp{x, y, rng.range(6, 8.5), t > 0.5 ? 1 : 0, t});
      }
    }
  }
  // A stable sort keeps stamps with equal y in grid order, so ties overlap the same way with any
  // standard library.
  std::stable_sort(stamps.begin(), stamps.end(),
                   [](const Stamp& a, const Stamp& b) { return a.y < b.y; });
  for (const Stamp& st : stamps) {
    if (st.kind == 2) {
      mountainGlyph(cr, st);
    } else {
      treeGlyph(cr, st);
    }
  }
  for (int i = 0; i < 70; ++i) {
    const double x = rng.range(0, w), y = rng.range(0, h);
    // Of the 70 tries only those in open water leave a wave. The limit is below the coast's 0.5 to
    // keep waves off the shore.
    if (land(x, y) > 0.44) continue;
    cairo_new_path(cr);
    cairo_arc(cr, x, y, 3, kPi * 1.15, kPi * 1.85);
    // Cairo joins this arc to the end of the previous one, making a single double-humped wave.
    cairo_arc(cr, x + 5, y, 3, kPi * 1.15, kPi * 1.85);
    setRgb(cr, hex(0x9fd0f0), 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  // Faint chart lines and a compass rose.
  for (int i = 1; i < 8; ++i) {
    cairo_move_to(cr, i * w / 8.0, 0);
    cairo_line_to(cr, i * w / 8.0, h);
  }
  for (int i = 1; i < 5; ++i) {
    cairo_move_to(cr, 0, i * h / 5.0);
    cairo_line_to(cr, w, i * h / 5.0);
  }
  // All the lines share one stroke, so the faint white doesn't double up where they cross.
  setRgb(cr, pal::kWhite, 0.05);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  const double cx = 562, cy = 236;
  pathCircle(cr, cx, cy, 22);
  outline(cr, pal::kGoldLight, 1.5, 0.6);
  cairo_new_path(cr);
  for (int i = 0; i < 4; ++i) {
    // The first point is at -pi/2, which is up because y grows downwards; it alone is gold. The
    // tips reach 26 pixels, just past the ring of 22.
    const double a = i * kPi / 2 - kPi / 2;
    pathPolygon(cr, {cx + 26 * std::cos(a), cy + 26 * std::sin(a), cx + 5 * std::cos(a + kPi / 2),
                     cy + 5 * std::sin(a + kPi / 2), cx + 5 * std::cos(a - kPi / 2),
                     cy + 5 * std::sin(a - kPi / 2)});
    fillSolid(cr, i == 0 ? pal::kGoldLight : pal::kCream, 0.75);
    cairo_new_path(cr);
  }
  addGrain(s, 0.05, 4);
  addVignette(s, 0.5);
}

void drawArmoury(cairo_t* cr, int w, int h, int) {
  verticalSky(cr, w, h, {{0, hex(0x1c2236)}, {1, hex(0x0c0e18)}});
  Rng rng(61);
  const double brickH = 22, brickW = 46;
  // Odd rows shift by half a brick, 23 pixels, and start off the left edge so no gap shows. The
  // last row may run below h - 70, where the floor covers it.
  for (int row = 0; row * brickH < h - 70; ++row) {
    const double off = (row % 2) * brickW / 2;
    for (double x = -brickW + off; x < w; x += brickW) {
      const double v = rng.range(-0.06, 0.06);
      const Rgb c = mix(hex(0x3a4258), hex(0x2a2f40), 0.5 + v * 4);
      pathRoundRect(cr, Box{x + 1.5, row * brickH + 1.5, brickW - 3, brickH - 3}, 3);
      fillV(cr, row * brickH, row * brickH + brickH, lighter(c, 0.08), darker(c, 0.15));
      cairo_new_path(cr);
    }
  }
  // Beam along the top, posts at the sides, planked floor.
  cairo_rectangle(cr, 0, 30, w, 22);
  fillV(cr, 30, 52, hex(0x7a5230), hex(0x3a2412));
  cairo_new_path(cr);
  for (double x : {8.0, w - 34.0}) {
    cairo_rectangle(cr, x, 0, 26, h);
    fillLit(cr, Box{x, 0, 26, double(h)}, hex(0x7a5230), hex(0x3a2412));
    cairo_new_path(cr);
  }
  const double floorY = h - 70.0;
  cairo_rectangle(cr, 0, floorY, w, 70);
  fillV(cr, floorY, h, hex(0x6a4428), hex(0x2a180c));
  cairo_new_path(cr);
  // Plank lines are 20 pixels apart at the back and 60 at the front, which gives the floor its
  // perspective.
  for (int i = -12; i <= 12; ++i) {
    cairo_move_to(cr, w / 2.0 + i * 20, floorY);
    cairo_line_to(cr, w / 2.0 + i * 60, h);
  }
  setRgb(cr, hex(0x1a0e06), 0.5);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // The lamps sit on the middle of the posts: 8 + 13 = 21 on the left, w - 34 + 13 = w - 21 on the
  // right. The small bright core goes over the wide halo.
  for (double x : {21.0, w - 21.0}) {
    glow(cr, x, 140, 90, hex(0xffa040), 0.5);
    glow(cr, x, 140, 20, hex(0xfff0b0), 0.9);
  }
  glow(cr, w / 2.0, 60, 320, hex(0x6a8aff), 0.15);
  addGrain(cairo_get_target(cr), 0.05, 5);
  addVignette(cairo_get_target(cr), 0.45);
}

}  // namespace artgen
