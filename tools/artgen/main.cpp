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
#include <iostream>
#include <string>
#include <vector>

#include "artgen/catalogue.h"
#include "artgen/colour_check.h"
#include "artgen/contact_sheet.h"
#include "artgen/generate.h"
#include "artgen/mockup.h"
#include "cli/command_line.h"

namespace {

// A PNG as an ARGB surface (screenshots come without alpha); null when it cannot be read.
cairo_surface_t* loadPng(const std::string& path) {
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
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

int deuteranopiaCopy(const std::string& in, const std::string& out) {
  cairo_surface_t* s = loadPng(in);
  if (!s) return 1;
  artgen::colour::simulateDeuteranopia(s);
  const bool ok = cairo_surface_write_to_png(s, out.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok ? 0 : 1;
}

int lightness(const std::string& in, const int (&box)[4]) {
  cairo_surface_t* s = loadPng(in);
  if (!s) return 1;
  const auto r = artgen::colour::regionStats(s, box[0], box[1], box[2], box[3]);
  cairo_surface_destroy(s);
  std::cout << "pixels " << r.pixels << " L* " << r.lightness << " deuteranope L* "
            << r.deutanLightness << " luminance " << r.luminance << "\n";
  return r.pixels > 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  bool list = false, deuteranopia = false;
  std::string only, sheetDir, mockupDir, copyOf, lightnessOf;
  std::vector<std::string> operands;
  cli::CommandLine line("tv_artgen",
                        "OUTDIR | --only NAME OUTDIR | --list |\n"
                        "       --contact-sheet DIR OUT.png [--deuteranopia] | --mockups DIR "
                        "OUTPREFIX |\n"
                        "       --deuteranopia-copy IN.png OUT.png | --lightness IN.png X Y W H",
                        "Draws the game's pictures.");
  line.option("only", "NAME", "draw one picture into OUTDIR (for quick looks)", only)
      .flag("list", "print the picture file names, one a line", list)
      .option("contact-sheet", "DIR", "labelled review sheets of DIR's pictures into OUT.png",
              sheetDir)
      .flag("deuteranopia", "the contact sheet as a deuteranope sees it", deuteranopia)
      .option("mockups", "DIR", "the screens composed from DIR's pictures, into OUTPREFIX*",
              mockupDir)
      .option("deuteranopia-copy", "IN.png", "any picture as a deuteranope sees it, into OUT.png",
              copyOf)
      .option("lightness", "IN.png",
              "median L* (as seen, and by a deuteranope) and luminance of the\n"
              "rectangle X Y W H (pixels, from the top left)",
              lightnessOf)
      .operands("", operands, 0, 4);
  if (const cli::Outcome o = line.parse(argc, argv); o.done()) return o.print();
  const int modes = list + !sheetDir.empty() + !mockupDir.empty() + !copyOf.empty() +
                    !lightnessOf.empty() + !only.empty();
  if (modes > 1) {
    return line
        .fail(
            "choose one of --list, --contact-sheet, --mockups, --deuteranopia-copy, "
            "--lightness and --only")
        .print();
  }
  if (deuteranopia && sheetDir.empty()) {
    return line.fail("--deuteranopia goes with --contact-sheet").print();
  }
  if (!lightnessOf.empty()) {
    int box[4] = {};
    for (std::size_t i = 0; i < 4; ++i) {
      const auto n =
          i < operands.size() ? cli::toInteger(operands[i], -100000, 100000) : std::nullopt;
      if (!n || operands.size() != 4) return line.fail("--lightness wants X Y W H").print();
      box[i] = static_cast<int>(*n);
    }
    return lightness(lightnessOf, box);
  }
  if (list) {
    if (!operands.empty()) return line.fail("--list takes no folder").print();
    for (const auto& p : artgen::catalogue()) std::cout << p.name << "\n";
    return 0;
  }
  if (operands.size() != 1) return line.fail("give one output").print();
  const std::string& out = operands.front();
  if (!copyOf.empty()) return deuteranopiaCopy(copyOf, out);
  if (!sheetDir.empty()) {
    return artgen::writeContactSheets(sheetDir, out, deuteranopia, std::cout) > 0 ? 0 : 1;
  }
  if (!mockupDir.empty()) return artgen::writeMockups(mockupDir, out, std::cout) > 0 ? 0 : 1;
  if (!only.empty()) {
    const artgen::Picture* p = artgen::findPicture(only);
    if (!p) {
      std::cerr << "tv_artgen: no picture named " << only << "\n";
      return 1;
    }
    return artgen::writePicture(*p, out) ? 0 : 1;
  }
  return artgen::writeAll(out, std::cerr) == 0 ? 0 : 1;
}
