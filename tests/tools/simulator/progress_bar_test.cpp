/// @file progress_bar_test.cpp The progress bar keeps quiet when its stream is no terminal.
#include "simulator/progress_bar.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

TEST(SimulatorProgressBar, DrawsNothingIntoAFile) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  {
    sim::ProgressBar bar(100, "s of battle", file);
    EXPECT_FALSE(bar.enabled());
    bar.show(50);
  }
  EXPECT_EQ(std::ftell(file), 0);
  std::fclose(file);
}

}  // namespace
