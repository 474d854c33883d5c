/// @file chart.h A small PNG chart of one value per campaign level, drawn with Cairo.
#pragma once

#include <string>
#include <vector>

namespace campaign {

struct Chart {
  std::string title;
  std::string yLabel;
  std::vector<int> levels;     // x: one entry per level
  std::vector<double> values;  // y: same length; a negative value is drawn as missing
  bool bars = true;            // bars, or a line through the points
  double target = -1;          // a dashed horizontal line at this value; none when negative
  std::string targetLabel;     // what the line means, in the legend
  double yMax = 0;             // top of the y axis; 0: from the values
};

/// Writes the chart as a PNG of width x height; false when it cannot be written.
bool writeChartPng(const Chart& chart, const std::string& path, int width = 960, int height = 420);

}  // namespace campaign
