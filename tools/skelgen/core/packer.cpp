/// @file packer.cpp Shelf packing.
#include "core/packer.h"

#include <algorithm>
#include <numeric>
#include <utility>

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

}  // namespace

PackResult shelfPack(const std::vector<PackRect>& rects, int padding, int maxSize) {
  std::vector<int> order(rects.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    if (rects[a].h != rects[b].h) return rects[a].h > rects[b].h;
    return rects[a].w > rects[b].w;
  });
  // Candidate pages from small to large area; at equal area the wider page first.
  std::vector<std::pair<int, int>> sizes;
  for (int w = 16; w <= maxSize; w *= 2)
    for (int h = 16; h <= maxSize; h *= 2)
      if (w >= h && w <= 4 * h) sizes.emplace_back(w, h);
  std::stable_sort(sizes.begin(), sizes.end(),
                   [](auto a, auto b) { return a.first * a.second < b.first * b.second; });
  PackResult res;
  res.at.resize(rects.size());
  for (auto [w, h] : sizes) {
    if (packInto(rects, order, padding, w, h, res.at)) {
      res.ok = true;
      res.pageW = w;
      res.pageH = h;
      return res;
    }
  }
  return res;
}

}  // namespace skelgen
