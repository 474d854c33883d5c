// Atlas pages: every picture inside the page, none touching another (the padding keeps linear
// filtering from bleeding one into the next), and no more page than the pictures need.
#include "core/packer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using skelgen::PackRect;

struct Case {
  const char* what;
  std::vector<PackRect> rects;
  int maxArea;  // the page may not be larger than this
};

std::vector<PackRect> tallAndSquares() {
  std::vector<PackRect> rects = {{40, 900}};
  rects.insert(rects.end(), 20, PackRect{60, 60});
  return rects;
}

TEST(Packer, PicturesLieApartInsideAPageCutToThem) {
  const int pad = 2;
  const std::vector<Case> cases = {
      {"one picture", {{100, 50}}, 104 * 56},
      {"a wide strip", {{1500, 10}}, 1504 * 16},
      // Most of the small ones go in the room beside the tall one, not on shelves below it.
      {"one tall beside many small", tallAndSquares(), 108 * 1300},
      {"odd sizes", {{3, 5}, {17, 1}, {9, 9}, {1, 1}, {33, 2}, {5, 31}}, 64 * 64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const skelgen::PackResult r = skelgen::fitPack(c.rects, pad);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.pageW % 4, 0);
    EXPECT_EQ(r.pageH % 4, 0);
    EXPECT_LE(r.pageW * r.pageH, c.maxArea);
    ASSERT_EQ(r.at.size(), c.rects.size());
    for (std::size_t i = 0; i < c.rects.size(); ++i) {
      const int x = r.at[i].w, y = r.at[i].h, w = c.rects[i].w, h = c.rects[i].h;
      EXPECT_GE(x, pad);
      EXPECT_GE(y, pad);
      EXPECT_LE(x + w + pad, r.pageW);
      EXPECT_LE(y + h + pad, r.pageH);
      for (std::size_t j = 0; j < i; ++j) {
        const int x2 = r.at[j].w, y2 = r.at[j].h, w2 = c.rects[j].w, h2 = c.rects[j].h;
        const bool apart =
            x + w + pad <= x2 || x2 + w2 + pad <= x || y + h + pad <= y2 || y2 + h2 + pad <= y;
        EXPECT_TRUE(apart) << "pictures " << j << " and " << i << " overlap";
      }
    }
  }
}

TEST(Packer, APictureWiderThanThePageLimitDoesNotFit) {
  EXPECT_FALSE(skelgen::fitPack({{2047, 10}}, 2, 2048).ok);
  EXPECT_TRUE(skelgen::fitPack({{2044, 10}}, 2, 2048).ok);
}

}  // namespace
