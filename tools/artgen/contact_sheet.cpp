/*
 * Lays the pictures of a folder out on labelled pages and writes the pages as PNG files.
 * writeContactSheets() loads each name from listPictures() into an Item, layout() gives the items
 * their pages and positions, and writePage() draws one page at a time. A picture that cannot be
 * read or a page that cannot be written is logged and skipped. An Item does not free its surface:
 * the surfaces must live until the last page is done, and one loop then destroys them.
 */
#include "artgen/contact_sheet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "artgen/canvas.h"
#include "artgen/colour_check.h"
#include "artgen/generate.h"
#include "artgen/image_io.h"
#include "artgen/shapes.h"
#include "artgen/text.h"

namespace artgen {

namespace fs = std::filesystem;

namespace {

constexpr int kPageWidth = 1800;
constexpr int kPageMaxHeight = 1500;
constexpr double kMaxShownW = 560, kMaxShownH = 420;
constexpr int kPad = 14, kLabelH = 34;

struct Item {
  std::string name;
  cairo_surface_t* image;
  double scale;
  double labelW;
  double cellW() const {
    return std::max(cairo_image_surface_get_width(image) * scale, labelW) + 2 * kPad;
  }
  double cellH() const {
    return cairo_image_surface_get_height(image) * scale + 2 * kPad + kLabelH;
  }
};

struct Placed {
  // Points into the vector given to layout(), which must outlive the pages and not be changed
  // meanwhile.
  const Item* item;
  double x, y;
};

void drawChecker(cairo_t* cr, double x, double y, double w, double h) {
  const double k = 10;
  // The clip trims the squares that stick out at the right and bottom; the restore lifts it again
  // for the label and later items.
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  for (int j = 0; j * k < h; ++j) {
    for (int i = 0; i * k < w; ++i) {
      const double v = ((i + j) % 2) ? 0.36 : 0.44;
      cairo_set_source_rgb(cr, v, v, v + 0.03);
      cairo_rectangle(cr, x + i * k, y + j * k, k, k);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

void drawItem(cairo_t* cr, const Placed& p) {
  const Item& it = *p.item;
  const double w = cairo_image_surface_get_width(it.image) * it.scale;
  const double h = cairo_image_surface_get_height(it.image) * it.scale;
  drawChecker(cr, p.x + kPad, p.y + kPad, w, h);
  cairo_save(cr);
  cairo_translate(cr, p.x + kPad, p.y + kPad);
  cairo_scale(cr, it.scale, it.scale);
  cairo_set_source_surface(cr, it.image, 0, 0);
  // The filter belongs to the pattern that the call above has just created, so it has to be set
  // after it.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
  const std::string size = std::to_string(cairo_image_surface_get_width(it.image)) + " x " +
                           std::to_string(cairo_image_surface_get_height(it.image));
  cairo_save(cr);
  useGameFont(cr, 13);
  cairo_set_source_rgb(cr, 0.95, 0.95, 0.98);
  cairo_move_to(cr, p.x + kPad, p.y + kPad + h + 15);
  cairo_show_text(cr, it.name.c_str());
  cairo_set_source_rgb(cr, 0.6, 0.7, 0.85);
  cairo_move_to(cr, p.x + kPad, p.y + kPad + h + 30);
  cairo_show_text(cr, size.c_str());
  cairo_restore(cr);
}

std::string pageName(const std::string& out, int page) {
  if (page == 1) return out;
  const fs::path p(out);
  return (p.parent_path() /
          (p.stem().string() + "-" + std::to_string(page) + p.extension().string()))
      .string();
}

// Shelf packing: items fill rows left to right; a row that would overflow starts a new page.
std::vector<std::vector<Placed>> layout(const std::vector<Item>& items) {
  std::vector<std::vector<Placed>> pages(1);
  double x = 0, y = 0, rowH = 0;
  for (const Item& it : items) {
    if (x + it.cellW() > kPageWidth && x > 0) {
      x = 0;
      y += rowH;
      rowH = 0;
    }
    // Tested for each item, so a tall one can break the page in mid-row: at y = 1300 a cell 150
    // high fits, but one 250 high would end at 1550 and opens the next page. An item at y = 0 is
    // placed whatever its height, so no page is left empty in front of it.
    if (y + it.cellH() > kPageMaxHeight && y > 0) {
      pages.emplace_back();
      x = y = rowH = 0;
    }
    pages.back().push_back(Placed{&it, x, y});
    x += it.cellW();
    rowH = std::max(rowH, it.cellH());
  }
  return pages;
}

bool writePage(const std::vector<Placed>& page, const std::string& path, bool deuteranopia) {
  // The page is only as high as its lowest cell needs, so a short last page is not padded to the
  // maximum.
  double h = 0;
  for (const Placed& p : page) h = std::max(h, p.y + p.item->cellH());
  Canvas canvas(kPageWidth, static_cast<int>(std::ceil(h)) + 1);
  cairo_t* cr = canvas.cr();
  cairo_set_source_rgb(cr, 0.11, 0.12, 0.15);
  cairo_paint(cr);
  for (const Placed& p : page) drawItem(cr, p);
  // Runs last, so the labels and the checker are recoloured along with the pictures.
  if (deuteranopia) simulateDeuteranopia(canvas.surface());
  return canvas.savePng(path);
}

}  // namespace

std::vector<std::string> listPictures(const std::string& dir) {
  std::vector<std::string> names;
  std::error_code ec;
  // An error, such as a missing folder, ends the walk and leaves the names found so far.
  for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    const std::string rel = fs::relative(it->path(), dir).generic_string();
    const std::string ext = it->path().extension().string();
    if (rel.rfind("spine/", 0) == 0) continue;
    if (ext == ".png" || ext == ".jpg" || ext == ".jpeg") names.push_back(rel);
  }
  // Directory order is unspecified; sorting keeps the layout the same from run to run.
  std::sort(names.begin(), names.end());
  return names;
}

int writeContactSheets(const std::string& dir, const std::string& out, bool deuteranopia,
                       std::ostream& log) {
  std::vector<Item> items;
  // textWidth() needs a context to measure with; nothing is drawn on this canvas.
  Canvas measure(1, 1);
  for (const std::string& name : listPictures(dir)) {
    cairo_surface_t* s = readPicture((fs::path(dir) / name).string());
    if (!s) {
      log << "contact sheet: cannot read " << name << "\n";
      continue;
    }
    const double w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    // Shrinks but never enlarges. A 1280 x 768 picture gets min(1, 0.4375, 0.547) = 0.4375 and is
    // shown at 560 x 336.
    const double scale = std::min({1.0, kMaxShownW / w, kMaxShownH / h});
    items.push_back(Item{name, s, scale, textWidth(measure.cr(), name, 13)});
  }
  int written = 0;
  if (!items.empty()) {
    const auto pages = layout(items);
    for (std::size_t i = 0; i < pages.size(); ++i) {
      const std::string path = pageName(out, static_cast<int>(i) + 1);
      if (makeParentDir(path) && writePage(pages[i], path, deuteranopia)) {
        log << path << "\n";
        ++written;
      } else {
        log << "contact sheet: cannot write " << path << "\n";
      }
    }
  }
  for (Item& it : items) cairo_surface_destroy(it.image);
  return written;
}

void simulateDeuteranopia(cairo_surface_t* surface) {
  colour::simulateDeuteranopia(surface);
}

}  // namespace artgen
