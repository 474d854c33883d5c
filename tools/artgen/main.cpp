// tv_artgen: draws the game's pictures.
//   tv_artgen OUTDIR                                   every picture into OUTDIR
//   tv_artgen --only NAME OUTDIR                       one picture (for quick looks)
//   tv_artgen --list                                   the file names, one a line
//   tv_artgen --contact-sheet DIR OUT.png [--deuteranopia]
//                                                      labelled review sheets of DIR's pictures
//   tv_artgen --mockups DIR OUTPREFIX                  the screens composed from DIR's pictures
#include <cstring>
#include <iostream>
#include <string>

#include "artgen/catalogue.h"
#include "artgen/contact_sheet.h"
#include "artgen/generate.h"
#include "artgen/mockup.h"

namespace {
int usage() {
  std::cerr << "usage: tv_artgen OUTDIR | --only NAME OUTDIR | --list |\n"
               "       --contact-sheet DIR OUT.png [--deuteranopia] | --mockups DIR OUTPREFIX\n";
  return 2;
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
