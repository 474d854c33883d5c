// The campaign plots are real PNG files; a chart with nothing to draw writes none.
#include "campaign/chart.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "campaign/plots.h"
#include "support/temp_dir.h"

namespace campaign {
namespace {

bool isPng(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char head[8] = {};
  in.read(head, 8);
  return in && std::string(head + 1, 3) == "PNG";
}

TEST(Chart, PlotsOfARunArePngFiles) {
  enginetest::TempDir dir;
  std::vector<LevelRow> rows(3);
  for (int i = 0; i < 3; ++i) {
    rows[static_cast<std::size_t>(i)].level = i + 4;
    rows[static_cast<std::size_t>(i)].stats.winRate = 0.3 * i;
    rows[static_cast<std::size_t>(i)].stats.medianSeconds = 60 + 20 * i;
    rows[static_cast<std::size_t>(i)].coinsAfter = 100 * i;
  }
  EXPECT_TRUE(writePlots(rows, dir.path().string()).empty());
  for (const char* name : {"win_rate.png", "battle_time.png", "coins.png"}) {
    EXPECT_TRUE(isPng(dir.file(name))) << name;
  }
}

TEST(Chart, NothingToDrawOrNowhereToWrite) {
  enginetest::TempDir dir;
  Chart empty;
  EXPECT_FALSE(writeChartPng(empty, dir.file("empty.png")));
  EXPECT_FALSE(std::filesystem::exists(dir.file("empty.png")));
  Chart flat;
  flat.levels = {1, 2};
  flat.values = {0, -1};  // all zero or missing: the axis still has a height
  EXPECT_TRUE(writeChartPng(flat, dir.file("flat.png")));
  EXPECT_FALSE(writeChartPng(flat, dir.file("no/such/folder/flat.png")));
}

}  // namespace
}  // namespace campaign
