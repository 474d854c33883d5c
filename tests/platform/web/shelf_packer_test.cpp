// The shared texture pages' packer: places inside the page that never overlap, and places given
// back that are handed out again (a page must not fill up with texts that changed long ago).
#include "web/shelf_packer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using eng::web::PackedRect;
using eng::web::ShelfPacker;

bool overlap(const PackedRect& a, const PackedRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// Fills the page with rectangles of mixed sizes until one no longer fits.
std::vector<PackedRect> fill(ShelfPacker& packer) {
  const int sizes[][2] = {{30, 12}, {17, 40}, {64, 64}, {5, 3}, {100, 20}, {41, 33}};
  std::vector<PackedRect> placed;
  for (int i = 0;; ++i) {
    const auto r = packer.allocate(sizes[i % 6][0], sizes[i % 6][1]);
    if (!r) break;
    placed.push_back(*r);
  }
  return placed;
}

TEST(ShelfPacker, PlacesStayInsideThePageAndNeverOverlap) {
  ShelfPacker packer(256, 256);
  const std::vector<PackedRect> placed = fill(packer);
  ASSERT_GT(placed.size(), 20u);
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const PackedRect& a = placed[i];
    EXPECT_GE(a.x, 0);
    EXPECT_GE(a.y, 0);
    EXPECT_LE(a.x + a.width, 256);
    EXPECT_LE(a.y + a.height, 256);
    for (std::size_t k = 0; k < i; ++k) EXPECT_FALSE(overlap(a, placed[k])) << i << " and " << k;
  }
}

TEST(ShelfPacker, RefusesSizesNoPageHolds) {
  ShelfPacker packer(64, 64);
  for (const auto& [w, h] : {std::pair{0, 5}, {5, 0}, {-3, 5}, {65, 5}, {5, 65}}) {
    EXPECT_FALSE(packer.allocate(w, h)) << w << " x " << h;
  }
  EXPECT_TRUE(packer.empty());
  EXPECT_TRUE(packer.allocate(64, 64));
}

TEST(ShelfPacker, PlacesGivenBackAreUsedAgain) {
  ShelfPacker packer(256, 256);
  std::vector<PackedRect> placed;
  while (const auto r = packer.allocate(32, 16)) placed.push_back(*r);
  ASSERT_EQ(placed.size(), 128u);
  // Full: two neighbours go back, and one rectangle as wide as both fits where they were.
  packer.release(placed[5]);
  packer.release(placed[6]);
  const auto both = packer.allocate(64, 16);
  ASSERT_TRUE(both);
  EXPECT_EQ(both->x, placed[5].x);
  EXPECT_EQ(both->y, placed[5].y);
  EXPECT_FALSE(packer.allocate(1, 1));
  // Everything back: the page is empty and takes a rectangle as large as itself.
  packer.release(*both);
  for (std::size_t i = 0; i < placed.size(); ++i) {
    if (i != 5 && i != 6) packer.release(placed[i]);
  }
  EXPECT_TRUE(packer.empty());
  EXPECT_TRUE(packer.allocate(256, 256));
}

TEST(ShelfPacker, ATextThatKeepsChangingDoesNotFillThePage) {
  ShelfPacker packer(128, 128);
  auto r = packer.allocate(40, 20);
  for (int i = 0; i < 1000; ++i) {
    ASSERT_TRUE(r) << "after " << i << " changes";
    const auto next = packer.allocate(36 + i % 9, 20);  // the new text first, then the old goes
    packer.release(*r);
    r = next;
  }
}

}  // namespace
