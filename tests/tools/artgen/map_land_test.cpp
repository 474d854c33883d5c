// The world-map table and the painted map agree: every level icon stands on the land of
// "map.jpg" (shown at twice its size), not in its sea.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "artgen/canvas.h"
#include "artgen/catalogue.h"

namespace {

std::vector<int> tableValues() {
  std::ifstream in(std::string(TV_SOURCE_DIR) + "/data/maps/maps.txt");
  std::vector<int> out;
  for (int v; in >> v;) out.push_back(v);
  return out;
}

// The sea is drawn in blues and cyans; land in greens, sand, rock and the blight's greys and
// violets (blue above red there too, but green below it).
bool isSea(std::uint32_t argb) {
  const int r = (argb >> 16) & 0xff, g = (argb >> 8) & 0xff, b = argb & 0xff;
  return b > r + 15 && g > r;
}

TEST(WorldMapPicture, EveryLevelIconStandsOnLand) {
  const artgen::Picture* picture = artgen::findPicture("map.jpg");
  ASSERT_NE(picture, nullptr);
  const auto canvas = artgen::render(*picture);
  cairo_surface_t* s = canvas->surface();
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  const int w = canvas->width(), h = canvas->height();
  const std::vector<int> values = tableValues();
  ASSERT_GE(values.size(), 45u * 3);
  // The icon's disc, 30 design units round its centre, 15 pixels of the picture.
  constexpr int kRadius = 15;
  for (int level = 1; level <= 45; ++level) {
    const int cx = values[static_cast<std::size_t>(level * 3 - 2)] / 2;
    const int cy = h - values[static_cast<std::size_t>(level * 3 - 1)] / 2;
    int samples = 0, sea = 0;
    for (int dy = -kRadius; dy <= kRadius; ++dy) {
      for (int dx = -kRadius; dx <= kRadius; ++dx) {
        const int x = cx + dx, y = cy + dy;
        if (dx * dx + dy * dy > kRadius * kRadius || x < 0 || y < 0 || x >= w || y >= h) continue;
        ++samples;
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        if (isSea(row[x])) ++sea;
      }
    }
    // A disc may just touch the coast.
    EXPECT_LT(sea * 10, samples) << "level " << level << ": its icon stands in the sea";
  }
}

}  // namespace
