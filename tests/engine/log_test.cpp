/*
 * Routes log output into a local vector through a sink, to check the formatting and that a long
 * message arrives whole.
 */
#include "eng/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(LogTest, FormattedLinesReachTheSinkWithTheirTag) {
  std::vector<std::string> lines;
  eng::setLogToStderr(false);
  eng::setLogSink([&](std::string_view tag, std::string_view m) {
    lines.push_back(std::string(tag) + "|" + std::string(m));
  });
  eng::logf("main", "scale %.3f of %s", 1.40625, "1920x1080");
  eng::logf("t", "%s", std::string(5000, 'x').c_str());
  // The sink refers to the local vector, so it is detached before that goes away.
  eng::setLogSink(nullptr);
  eng::setLogToStderr(true);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "main|scale 1.406 of 1920x1080");
  EXPECT_EQ(lines[1].size(), 5002u);
}

}  // namespace
