/// @file shelf_packer.cpp
#include "web/shelf_packer.h"

#include <algorithm>

namespace eng::web {
namespace {

// Shelf heights are whole steps, so that pictures of nearly the same height share a shelf and
// a place given back fits the next one of its kind.
constexpr int kHeightStep = 8;
// A shelf takes pictures down to this share of its height (less would waste the page).
constexpr int kMinFillPercent = 60;

int shelfHeightFor(int height) {
  return (height + kHeightStep - 1) / kHeightStep * kHeightStep;
}

}  // namespace

ShelfPacker::ShelfPacker(int width, int height) : width_(width), height_(height) {}

std::optional<PackedRect> ShelfPacker::fromHoles(Shelf& shelf, int width, int height) {
  for (auto it = shelf.holes.begin(); it != shelf.holes.end(); ++it) {
    if (it->width < width) continue;
    const PackedRect r{it->x, shelf.y, width, height};
    it->x += width;
    it->width -= width;
    if (it->width == 0) shelf.holes.erase(it);
    return r;
  }
  return std::nullopt;
}

std::optional<PackedRect> ShelfPacker::allocate(int width, int height) {
  if (width <= 0 || height <= 0 || width > width_ || height > height_) return std::nullopt;
  const auto fits = [&](const Shelf& s) {
    return s.height >= height && height * 100 >= s.height * kMinFillPercent;
  };
  std::optional<PackedRect> r;
  for (Shelf& s : shelves_) {
    if (fits(s) && (r = fromHoles(s, width, height))) break;
  }
  if (!r) {
    for (Shelf& s : shelves_) {
      if (!fits(s) || width_ - s.end < width) continue;
      r = PackedRect{s.end, s.y, width, height};
      s.end += width;
      break;
    }
  }
  if (!r) {
    const int h = std::min(shelfHeightFor(height), height_ - top_);
    if (h < height) return std::nullopt;
    shelves_.push_back(Shelf{top_, h, width, {}});
    top_ += h;
    r = PackedRect{0, shelves_.back().y, width, height};
  }
  ++placed_;
  return r;
}

void ShelfPacker::release(const PackedRect& rect) {
  const auto shelf =
      std::find_if(shelves_.begin(), shelves_.end(), [&](const Shelf& s) { return s.y == rect.y; });
  if (shelf == shelves_.end() || rect.width <= 0) return;
  --placed_;
  if (placed_ == 0) {  // an empty page starts again from the top
    shelves_.clear();
    top_ = 0;
    return;
  }
  // The holes stay sorted and merged, and the one that reaches the free end joins it.
  auto& holes = shelf->holes;
  auto at = std::lower_bound(holes.begin(), holes.end(), rect.x,
                             [](const Span& s, int x) { return s.x < x; });
  at = holes.insert(at, Span{rect.x, rect.width});
  if (at + 1 != holes.end() && at->x + at->width == (at + 1)->x) {
    at->width += (at + 1)->width;
    holes.erase(at + 1);
  }
  if (at != holes.begin() && (at - 1)->x + (at - 1)->width == at->x) {
    (at - 1)->width += at->width;
    at = holes.erase(at) - 1;
  }
  if (at->x + at->width == shelf->end) {
    shelf->end = at->x;
    holes.erase(at);
  }
}

}  // namespace eng::web
