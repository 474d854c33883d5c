/// @file packer.h A shelf packer for atlas pages: rectangles sorted by height go left to right
/// in rows; the page is the one of least area (up to a limit) that holds them all.
#pragma once

#include <vector>

namespace skelgen {

struct PackRect {
  int w = 0, h = 0;
};

struct PackResult {
  bool ok = false;
  int pageW = 0, pageH = 0;
  std::vector<PackRect> at;  // top-left corner of each input rectangle (w = x, h = y)
};

/// Packs with `padding` pixels between rectangles and around the page edge, on the page of least
/// area that holds them, of any width and height (both multiples of 4, at most maxSize): a page
/// rounded up to a power of two would leave much of it, and the memory it takes, empty.
PackResult fitPack(const std::vector<PackRect>& rects, int padding = 2, int maxSize = 2048);

}  // namespace skelgen
