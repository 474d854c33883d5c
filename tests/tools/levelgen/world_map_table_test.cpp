// The committed world-map table "maps/maps.txt": 51 records of three integers, the 45 used ones
// placing each page's level icons on the screen, clear of the map's buttons and of each other,
// each page along a path of its own.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "data_files.h"

namespace levelgen {
namespace {

struct Icon {
  int x;
  int y;
};

struct Box {
  const char* what;
  int left, bottom, right, top;
};

// Buttons and read-outs of the map screen (design units), with room for their pictures.
const Box kObstacles[] = {
    {"header strip", 0, 650, 1280, 768},    {"free-coins button", 520, 590, 720, 768},
    {"daily reward", 100, 570, 320, 660},   {"upgrade button", 0, 0, 280, 200},
    {"defence button", 1010, 0, 1280, 200}, {"left arrow", 0, 314, 90, 454},
    {"right arrow", 1190, 314, 1280, 454},  {"banner strip", 430, 0, 850, 60},
};

// An icon is about 100 x 100; the boss icon carries its portrait up to 210 above its centre.
constexpr int kIconHalf = 50;
constexpr int kBossTop = 210;

// Every whitespace-separated token, read as the map reads it (leading digits).
std::vector<int> readTokens() {
  const std::string text = testing::readDataFile("maps/maps.txt");
  std::vector<int> out;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i < text.size()) out.push_back(std::atoi(text.c_str() + i));
    while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  }
  return out;
}

std::vector<Icon> readTable() {
  const std::vector<int> values = readTokens();
  std::vector<Icon> icons;
  for (std::size_t i = 0; i + 2 < values.size(); i += 3)
    icons.push_back({values[i + 1], values[i + 2]});
  return icons;
}

bool overlaps(const Box& b, int left, int bottom, int right, int top) {
  return left < b.right && right > b.left && bottom < b.top && top > b.bottom;
}

TEST(WorldMapTable, HoldsFiftyOneRecordsOfThreeIntegers) {
  EXPECT_EQ(readTokens().size(), 51u * 3);
}

TEST(WorldMapTable, UsedIconsSitOnScreenClearOfTheButtons) {
  const auto icons = readTable();
  ASSERT_GE(icons.size(), 45u);
  for (int level = 1; level <= 45; ++level) {
    const Icon& c = icons[level - 1];
    const bool boss = level % 5 == 0;
    const int left = c.x - kIconHalf, right = c.x + kIconHalf, bottom = c.y - kIconHalf;
    const int top = c.y + (boss ? kBossTop : kIconHalf);
    EXPECT_TRUE(left >= 0 && right <= 1280 && bottom >= 0 && top <= 768) << "level " << level;
    for (const Box& b : kObstacles) {
      EXPECT_FALSE(overlaps(b, left, bottom, right, top))
          << "level " << level << " under the " << b.what;
    }
    // On the last page the end-of-campaign marker appears at (640, 200).
    if (level > 40) {
      EXPECT_FALSE(overlaps({"end marker", 560, 120, 720, 280}, left, bottom, right, top)) << level;
    }
  }
}

TEST(WorldMapTable, IconsOfAPageKeepApartAndRunLeftToRight) {
  const auto icons = readTable();
  ASSERT_GE(icons.size(), 45u);
  for (int page = 0; page < 9; ++page) {
    for (int a = 0; a < 5; ++a) {
      for (int b = a + 1; b < 5; ++b) {
        const Icon& p = icons[page * 5 + a];
        const Icon& q = icons[page * 5 + b];
        EXPECT_GE(std::hypot(p.x - q.x, p.y - q.y), 2.5 * kIconHalf) << "page " << page;
      }
      if (a > 0) {
        EXPECT_GT(icons[page * 5 + a].x, icons[page * 5 + a - 1].x) << "page " << page;
      }
    }
  }
}

// Paging is a journey: no page repeats another's places.
TEST(WorldMapTable, EveryPageHasItsOwnPath) {
  const auto icons = readTable();
  ASSERT_GE(icons.size(), 45u);
  for (int a = 0; a < 9; ++a) {
    for (int b = a + 1; b < 9; ++b) {
      double apart = 0;
      for (int slot = 0; slot < 5; ++slot) {
        const Icon& p = icons[a * 5 + slot];
        const Icon& q = icons[b * 5 + slot];
        apart += std::hypot(p.x - q.x, p.y - q.y) / 5;
      }
      EXPECT_GE(apart, kIconHalf) << "pages " << a << " and " << b << " share their places";
    }
  }
}

}  // namespace
}  // namespace levelgen
