// The build's record of skeleton sources: what it writes reads back, and nothing else does.
#include "shell/skeleton_sources.h"

#include <gtest/gtest.h>

namespace {

TEST(SkeletonSources, ARecordReadsBackAndDamagedLinesArePassedOver) {
  const std::vector<shell::RecordedSource> written = {
      {"spine/zombie.json", {39001, 1798245338596195974}, 0xba94bb9691cbcd7bull},
      {"spine/general.json", {0, 0}, 0},
      {"name with space.json", {1, 1}, 1},  // cannot be written: left out
  };
  const std::string text = shell::formatSkeletonSources(written);
  const auto read = shell::parseSkeletonSources(
      text +
      "spine/a.json 12\n"                       // fields missing
      "spine/b.json -5 1 ff\n"                  // negative size
      "spine/c.json 1 1 fffffffffffffffff\n"    // hash too long
      "spine/d.json 1 1 ff extra\n"             // trailing field
      " 1 1 ff\n"                               // no name
      "spine/e.json 99999999999999999999 1 ff"  // size out of range, no line end
  );
  ASSERT_EQ(read.size(), 2u);
  for (std::size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(read[i].name, written[i].name);
    EXPECT_EQ(read[i].stamp, written[i].stamp);
    EXPECT_EQ(read[i].hash, written[i].hash);
  }
}

}  // namespace
