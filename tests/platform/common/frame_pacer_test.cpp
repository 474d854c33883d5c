#include "common/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

using eng::platform::FramePacer;
constexpr eng::Micros kInterval = 25'000;

TEST(FramePacer, FramesFallOnAFixedGrid) {
  FramePacer p;
  p.reset(1'000);
  EXPECT_EQ(p.framesDue(1'000, kInterval), 1);
  EXPECT_EQ(p.framesDue(20'000, kInterval), 0);
  EXPECT_EQ(p.untilNext(20'000), 6'000);
  // Waking late does not move the grid: the next frame is still due at 51 000.
  EXPECT_EQ(p.framesDue(33'000, kInterval), 1);
  EXPECT_EQ(p.next(), 51'000);
  // 1000 frames woken 3 ms late each time run 1000 frames and end on the grid.
  for (int i = 0; i < 1000; ++i) {
    EXPECT_EQ(p.framesDue(p.next() + 3'000, kInterval), 1);
  }
  EXPECT_EQ(p.next(), 51'000 + 1000 * kInterval);
}

TEST(FramePacer, AStallCatchesUpAtMostFourFramesAndDropsTheRest) {
  struct Case {
    eng::Micros late;  // how long after the frame was due the loop woke
    int run;
  } cases[] = {
      {0, 1}, {kInterval, 2}, {3 * kInterval - 1, 3}, {3 * kInterval, 4}, {40 * kInterval, 4}};
  for (const Case& c : cases) {
    FramePacer p;
    p.reset(0);
    EXPECT_EQ(p.framesDue(c.late, kInterval), c.run) << c.late;
    // Dropped frames are skipped, not owed: the next one is the first grid point ahead.
    EXPECT_GT(p.next(), c.late);
    EXPECT_LE(p.next(), c.late + kInterval);
    EXPECT_EQ(p.next() % kInterval, 0);
    EXPECT_EQ(p.framesDue(c.late, kInterval), 0);
  }
}

}  // namespace
