// Child processes run from an argument vector, their output collected, several at a time.
#include "campaign/child_process.h"

#include <gtest/gtest.h>

namespace campaign {
namespace {

TEST(ChildProcess, CollectsOutputAndExitStatus) {
  // Arguments reach the program as they are: no shell splits or expands them.
  const ChildOutput out = runChild({"printf", "%s|%s", "a b", "$HOME"});
  EXPECT_TRUE(out.started);
  EXPECT_EQ(out.exitCode, 0);
  EXPECT_EQ(out.out, "a b|$HOME");
  EXPECT_EQ(runChild({"false"}).exitCode, 1);
}

TEST(ChildProcess, AMissingProgramDoesNotStart) {
  EXPECT_FALSE(runChild({"/nonexistent/tv_simulate"}).started);
  EXPECT_FALSE(runChild({}).started);
}

TEST(ChildProcess, ManyChildrenKeepTheirOrder) {
  std::vector<std::vector<std::string>> commands;
  for (int i = 0; i < 12; ++i) commands.push_back({"printf", std::to_string(i)});
  const std::vector<ChildOutput> outs = runChildren(commands, 4);
  ASSERT_EQ(outs.size(), commands.size());
  for (int i = 0; i < 12; ++i) EXPECT_EQ(outs[static_cast<std::size_t>(i)].out, std::to_string(i));
  EXPECT_TRUE(runChildren({}, 3).empty());
}

}  // namespace
}  // namespace campaign
