/// @file packer.cpp Shelf packing.
#include "core/packer.h"

#include <algorithm>
#include <numeric>

namespace skelgen {

namespace {

bool packInto(const std::vector<PackRect>& rects, const std::vector<int>& order, int pad, int w,
              int h, std::vector<PackRect>& at) {
  int x = pad, y = pad, shelf = 0;
  for (int i : order) {
    const PackRect& r = rects[i];
    if (r.w + 2 * pad > w) return false;
    if (x + r.w + pad > w) {
      y += shelf + pad;
      x = pad;
      shelf = 0;
    }
    if (y + r.h + pad > h) return false;
    at[i] = {x, y};
    x += r.w + pad;
    shelf = std::max(shelf, r.h);
  }
  return true;
}

std::vector<int> tallestFirst(const std::vector<PackRect>& rects) {
  std::vector<int> order(rects.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    if (rects[a].h != rects[b].h) return rects[a].h > rects[b].h;
    return rects[a].w > rects[b].w;
  });
  return order;
}

int roundUp4(int v) {
  return (v + 3) / 4 * 4;
}

}  // namespace

PackResult fitPack(const std::vector<PackRect>& rects, int padding, int maxSize) {
  const std::vector<int> order = tallestFirst(rects);
  PackResult best;
  std::vector<PackRect> at(rects.size());
  for (int w = 4; w <= maxSize; w += 4) {
    if (!packInto(rects, order, padding, w, maxSize, at)) continue;
    int usedW = 0, usedH = 0;
    for (std::size_t i = 0; i < rects.size(); ++i) {
      usedW = std::max(usedW, at[i].w + rects[i].w + padding);
      usedH = std::max(usedH, at[i].h + rects[i].h + padding);
    }
    usedW = std::clamp(roundUp4(usedW), 4, maxSize);
    usedH = std::clamp(roundUp4(usedH), 4, maxSize);
    if (best.ok && usedW * usedH >= best.pageW * best.pageH) continue;
    best.ok = true;
    best.pageW = usedW;
    best.pageH = usedH;
    best.at = at;
  }
  return best;
}

}  // namespace skelgen
