/// @file chart.cpp
#include "campaign/chart.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace campaign {
namespace {

// Draws one value per level as bars or a line and writes the picture as a PNG. writeChartPng
// settles the plot area and the axis range in a Frame, and the drawing functions place everything
// through that one Frame, so grid, values and target line agree. The axes are drawn first and the
// target line last, on top of the values. Colour, line width and dash are state of the shared
// Cairo context and carry over from one step to the next. The margins here, in pixels, hold the
// labels, the title and the legend.
constexpr double kLeft = 70, kRight = 20, kTop = 40, kBottom = 50;

struct Frame {
  double x0, y0, w, h;  // plot area; y0 is its bottom
  double yMax;
  std::size_t count;
  double xOf(std::size_t i) const { return x0 + w * (static_cast<double>(i) + 0.5) / count; }
  double yOf(double v) const { return y0 - h * std::clamp(v / yMax, 0.0, 1.0); }
};

// A round step of about a fifth of the axis: 1, 2 or 5 times a power of ten.
double tickStep(double top) {
  // For a top of 900, raw is 180 and power 100; 1 x 100 is too small, so the step is 200. For a
  // top of 35, raw is 7 and power 1; even 5 is too small, so the last return gives 10. The top
  // must be positive for the logarithm.
  const double raw = top / 5;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0}) {
    if (m * power >= raw) return m * power;
  }
  return 10 * power;
}

// y is the baseline. anchorX tells which part of the text lies at x: 0 its left end, 0.5 its
// middle, 1 its right end.
void text(cairo_t* cr, double x, double y, const std::string& s, double anchorX) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  cairo_move_to(cr, x - anchorX * e.width, y);
  cairo_show_text(cr, s.c_str());
}

void drawAxes(cairo_t* cr, const Chart& chart, const Frame& f) {
  cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
  cairo_set_font_size(cr, 12);
  const double step = tickStep(f.yMax);
  // The small slack keeps the topmost grid line when repeated adding of step lands a hair above
  // yMax.
  for (double v = 0; v <= f.yMax + step / 1000; v += step) {
    cairo_set_source_rgb(cr, 0.88, 0.88, 0.88);
    cairo_move_to(cr, f.x0, f.yOf(v));
    cairo_line_to(cr, f.x0 + f.w, f.yOf(v));
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    char label[32];
    std::snprintf(label, sizeof label, "%g", v);
    text(cr, f.x0 - 6, f.yOf(v) + 4, label, 1);
  }
  for (std::size_t i = 0; i < f.count; ++i) {
    const int level = chart.levels[i];
    if (level % 5 == 0 || i == 0) text(cr, f.xOf(i), f.y0 + 16, std::to_string(level), 0.5);
  }
  cairo_move_to(cr, f.x0, f.y0 - f.h);
  cairo_line_to(cr, f.x0, f.y0);
  cairo_line_to(cr, f.x0 + f.w, f.y0);
  cairo_stroke(cr);
  text(cr, f.x0 + f.w / 2, f.y0 + 38, "level", 0.5);
  cairo_set_font_size(cr, 16);
  text(cr, f.x0 + f.w / 2, 26, chart.title, 0.5);
  // Moving the origin and turning it a quarter makes the label read upwards along the axis. The
  // restore undoes both, as well as the font size, so later drawing is not turned too.
  cairo_save(cr);
  cairo_translate(cr, 18, f.y0 - f.h / 2);
  cairo_rotate(cr, -M_PI / 2);
  cairo_set_font_size(cr, 12);
  text(cr, 0, 0, chart.yLabel, 0.5);
  cairo_restore(cr);
}

/// The target line's legend: a sample of the dashed line and its label, in a box in the top
/// margin at the right, clear of the bars and of the title.
void drawLegend(cairo_t* cr, const Chart& chart, const Frame& f) {
  const std::string label = chart.targetLabel.empty() ? "target" : chart.targetLabel;
  cairo_set_font_size(cr, 12);
  cairo_text_extents_t e;
  cairo_text_extents(cr, label.c_str(), &e);
  const double sample = 30, pad = 6, h = 20;
  const double w = pad + sample + pad + e.x_advance + pad;
  // The box ends 8 pixels above the plot; as the plot's top is at kTop, 40, it spans y 12 to 32.
  const double x = f.x0 + f.w - w, y = f.y0 - f.h - h - 8;
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_rectangle(cr, x, y, w, h);
  // Keeps the rectangle as the current path, so the stroke below outlines the same box.
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.6, 0.6, 0.6);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  const double dash = 6;
  cairo_set_dash(cr, &dash, 1, 0);
  cairo_set_source_rgb(cr, 0.1, 0.6, 0.2);
  cairo_set_line_width(cr, 1.5);
  cairo_move_to(cr, x + pad, y + h / 2);
  cairo_line_to(cr, x + pad + sample, y + h / 2);
  cairo_stroke(cr);
  // The dash pattern stays on the context until it is cleared; without this, later strokes would
  // be dashed as well.
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
  cairo_move_to(cr, x + pad + sample + pad, y + h / 2 + 4);
  cairo_show_text(cr, label.c_str());
}

void drawValues(cairo_t* cr, const Chart& chart, const Frame& f) {
  const double slot = f.w / static_cast<double>(f.count);
  // True while the line has a previous point to join. A missing value resets it, so the next point
  // starts a new piece and the line shows a gap.
  bool pen = false;
  for (std::size_t i = 0; i < f.count; ++i) {
    const double v = chart.values[i];
    const bool boss = chart.levels[i] % 5 == 0;
    if (chart.bars) {
      if (v < 0) continue;
      boss ? cairo_set_source_rgb(cr, 0.80, 0.30, 0.20)
           : cairo_set_source_rgb(cr, 0.25, 0.45, 0.75);
      cairo_rectangle(cr, f.xOf(i) - slot * 0.4, f.yOf(v), slot * 0.8, f.y0 - f.yOf(v));
      cairo_fill(cr);
      continue;
    }
    if (v < 0) {
      pen = false;
      continue;
    }
    pen ? cairo_line_to(cr, f.xOf(i), f.yOf(v)) : cairo_move_to(cr, f.xOf(i), f.yOf(v));
    pen = true;
  }
  // The loop only builds the path; all pieces of the line are stroked here at once.
  if (!chart.bars) {
    cairo_set_source_rgb(cr, 0.25, 0.45, 0.75);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  if (chart.target >= 0) {
    const double dash = 6;
    cairo_set_dash(cr, &dash, 1, 0);
    cairo_set_source_rgb(cr, 0.1, 0.6, 0.2);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, f.x0, f.yOf(chart.target));
    cairo_line_to(cr, f.x0 + f.w, f.yOf(chart.target));
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    drawLegend(cr, chart, f);
  }
}

}  // namespace

bool writeChartPng(const Chart& chart, const std::string& path, int width, int height) {
  const std::size_t count = std::min(chart.levels.size(), chart.values.size());
  // The smallest size still leaves a plot area of 110 x 60 inside the margins.
  if (count == 0 || width < 200 || height < 150) return false;
  double top = chart.yMax;
  // Without a fixed top the axis reaches 10% above the largest value or target: 300 gives 330. If
  // nothing is above zero it becomes 1, so yOf never divides by zero.
  if (top <= 0) {
    for (std::size_t i = 0; i < count; ++i) top = std::max(top, chart.values[i]);
    top = std::max(top, chart.target);
    top = top > 0 ? top * 1.1 : 1;
  }
  const Frame f{kLeft, height - kBottom, width - kLeft - kRight, height - kTop - kBottom, top,
                count};
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_line_width(cr, 1);
  drawAxes(cr, chart, f);
  drawValues(cr, chart, f);
  cairo_destroy(cr);
  const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

}  // namespace campaign
