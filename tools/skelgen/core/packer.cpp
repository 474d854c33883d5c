/// @file packer.cpp Shelf packing, and free-rectangle packing for pages whose pictures differ
/// much in size (a tall picture leaves room beside it that shelves cannot use).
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

struct Free {
  int x, y, w, h;
  bool contains(const Free& o) const {
    return o.x >= x && o.y >= y && o.x + o.w <= x + w && o.y + o.h <= y + h;
  }
};

/// Cuts the placed rectangle out of every free rectangle it overlaps, keeping the (overlapping)
/// maximal pieces around it, then drops the pieces another one contains.
void cutOut(std::vector<Free>& free, const Free& used) {
  std::vector<Free> next;
  for (const Free& f : free) {
    if (used.x >= f.x + f.w || used.x + used.w <= f.x || used.y >= f.y + f.h ||
        used.y + used.h <= f.y) {
      next.push_back(f);
      continue;
    }
    if (used.x > f.x) next.push_back({f.x, f.y, used.x - f.x, f.h});
    if (used.x + used.w < f.x + f.w)
      next.push_back({used.x + used.w, f.y, f.x + f.w - used.x - used.w, f.h});
    if (used.y > f.y) next.push_back({f.x, f.y, f.w, used.y - f.y});
    if (used.y + used.h < f.y + f.h)
      next.push_back({f.x, used.y + used.h, f.w, f.y + f.h - used.y - used.h});
  }
  free.clear();
  for (std::size_t i = 0; i < next.size(); ++i) {
    bool inside = false;
    for (std::size_t j = 0; j < next.size() && !inside; ++j)
      inside = j != i && next[j].contains(next[i]) && (!next[i].contains(next[j]) || j < i);
    if (!inside) free.push_back(next[i]);
  }
}

/// Each rectangle, with its padding on the right and below, goes where its bottom edge is
/// highest (then leftmost) among the free rectangles of a w x h page.
bool freePackInto(const std::vector<PackRect>& rects, const std::vector<int>& order, int pad, int w,
                  int h, std::vector<PackRect>& at) {
  std::vector<Free> free = {{pad, pad, w - pad, h - pad}};
  for (int i : order) {
    const int rw = rects[i].w + pad, rh = rects[i].h + pad;
    const Free* best = nullptr;
    for (const Free& f : free) {
      if (f.w < rw || f.h < rh) continue;
      if (!best || f.y < best->y || (f.y == best->y && f.x < best->x)) best = &f;
    }
    if (!best) return false;
    const Free used{best->x, best->y, rw, rh};
    at[i] = {used.x, used.y};
    cutOut(free, used);
  }
  return true;
}

/// The rectangles in the order key sorts them, largest first (ties by the original order).
template <class Key>
std::vector<int> largestFirst(const std::vector<PackRect>& rects, Key key) {
  std::vector<int> order(rects.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return key(rects[a]) > key(rects[b]); });
  return order;
}

int roundUp4(int v) {
  return (v + 3) / 4 * 4;
}

}  // namespace

PackResult fitPack(const std::vector<PackRect>& rects, int padding, int maxSize) {
  // Height, then width, as one key: shelves want rows of like height.
  const auto tall = [](const PackRect& r) { return static_cast<long>(r.h) * 65536 + r.w; };
  const auto wide = [](const PackRect& r) { return static_cast<long>(r.w) * 65536 + r.h; };
  const auto area = [](const PackRect& r) { return static_cast<long>(r.w) * r.h; };
  struct Layout {
    bool shelves;
    std::vector<int> order;
  };
  const Layout layouts[] = {{true, largestFirst(rects, tall)},
                            {false, largestFirst(rects, tall)},
                            {false, largestFirst(rects, wide)},
                            {false, largestFirst(rects, area)}};
  PackResult best;
  std::vector<PackRect> at(rects.size());
  for (const Layout& layout : layouts) {
    for (int w = 4; w <= maxSize; w += 4) {
      const bool fits = layout.shelves ? packInto(rects, layout.order, padding, w, maxSize, at)
                                       : freePackInto(rects, layout.order, padding, w, maxSize, at);
      if (!fits) continue;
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
  }
  return best;
}

}  // namespace skelgen
