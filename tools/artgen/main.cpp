// tv_artgen: draws the game's pictures.
//   tv_artgen OUTDIR                                   every picture into OUTDIR
//   tv_artgen --only NAME OUTDIR                       one picture (for quick looks)
//   tv_artgen --list                                   the file names, one a line
//   tv_artgen --contact-sheet DIR OUT.png [--deuteranopia]
//                                                      labelled review sheets of DIR's pictures
//   tv_artgen --mockups DIR OUTPREFIX                  the screens composed from DIR's pictures
//   tv_artgen --deuteranopia-copy IN.png OUT.png       any picture (a screenshot) as a
//                                                      deuteranope sees it
//   tv_artgen --lightness IN.png X Y W H               median L* (as seen, and by a deuteranope)
//                                                      and luminance of a rectangle (pixels,
//                                                      from the top left)
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "artgen/catalogue.h"
#include "artgen/colour_check.h"
#include "artgen/contact_sheet.h"
#include "artgen/generate.h"
#include "artgen/mockup.h"

namespace {
int usage() {
  std::cerr << "usage: tv_artgen OUTDIR | --only NAME OUTDIR | --list |\n"
               "       --contact-sheet DIR OUT.png [--deuteranopia] | --mockups DIR OUTPREFIX |\n"
               "       --deuteranopia-copy IN.png OUT.png | --lightness IN.png X Y W H\n";
  return 2;
}

// A PNG as an ARGB surface (screenshots come without alpha); null when it cannot be read.
cairo_surface_t* loadPng(const char* path) {
  cairo_surface_t* png = cairo_image_surface_create_from_png(path);
  if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(png);
    std::cerr << "tv_artgen: cannot read " << path << "\n";
    return nullptr;
  }
  cairo_surface_t* out = cairo_image_surface_create(
      CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(png), cairo_image_surface_get_height(png));
  cairo_t* cr = cairo_create(out);
  cairo_set_source_surface(cr, png, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(png);
  return out;
}

int deuteranopiaCopy(const char* in, const char* out) {
  cairo_surface_t* s = loadPng(in);
  if (!s) return 1;
  artgen::colour::simulateDeuteranopia(s);
  const bool ok = cairo_surface_write_to_png(s, out) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok ? 0 : 1;
}

int lightness(char** argv) {
  cairo_surface_t* s = loadPng(argv[2]);
  if (!s) return 1;
  const auto r = artgen::colour::regionStats(s, std::atoi(argv[3]), std::atoi(argv[4]),
                                             std::atoi(argv[5]), std::atoi(argv[6]));
  cairo_surface_destroy(s);
  std::cout << "pixels " << r.pixels << " L* " << r.lightness << " deuteranope L* "
            << r.deutanLightness << " luminance " << r.luminance << "\n";
  return r.pixels > 0 ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
    for (const auto& p : artgen::catalogue()) std::cout << p.name << "\n";
    return 0;
  }
  if (argc >= 4 && std::strcmp(argv[1], "--contact-sheet") == 0) {
    const bool simulate = argc == 5 && std::strcmp(argv[4], "--deuteranopia") == 0;
    const int pages = artgen::writeContactSheets(argv[2], argv[3], simulate, std::cout);
    return pages > 0 ? 0 : 1;
  }
  if (argc == 4 && std::strcmp(argv[1], "--deuteranopia-copy") == 0) {
    return deuteranopiaCopy(argv[2], argv[3]);
  }
  if (argc == 7 && std::strcmp(argv[1], "--lightness") == 0) return lightness(argv);
  if (argc == 4 && std::strcmp(argv[1], "--mockups") == 0) {
    return artgen::writeMockups(argv[2], argv[3], std::cout) > 0 ? 0 : 1;
  }
  if (argc == 4 && std::strcmp(argv[1], "--only") == 0) {
    const artgen::Picture* p = artgen::findPicture(argv[2]);
    if (!p) {
      std::cerr << "tv_artgen: no picture named " << argv[2] << "\n";
      return 1;
    }
    return artgen::writePicture(*p, argv[3]) ? 0 : 1;
  }
  if (argc != 2 || argv[1][0] == '-') return usage();
  return artgen::writeAll(argv[1], std::cerr) == 0 ? 0 : 1;
}
