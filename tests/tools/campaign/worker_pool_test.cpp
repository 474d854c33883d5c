// Workers that answer a line for every line: order, a missing program, a worker that dies.
#include "campaign/worker_pool.h"

#include <gtest/gtest.h>

namespace campaign {
namespace {

TEST(WorkerPool, EveryRequestIsAnsweredInItsOrderByFewWorkers) {
  // cat answers each line with itself.
  WorkerPool pool({"cat"}, 3);
  std::vector<std::string> requests;
  for (int i = 0; i < 20; ++i) requests.push_back("battle " + std::to_string(i));
  const auto answers = pool.askAll(requests);
  ASSERT_EQ(answers.size(), requests.size());
  for (std::size_t i = 0; i < requests.size(); ++i) EXPECT_EQ(answers[i], requests[i]);
  EXPECT_EQ(pool.askAll({"again"})[0], "again");
  EXPECT_LE(pool.launches(), 3);
  EXPECT_TRUE(pool.askAll({}).empty());
}

TEST(WorkerPool, AMissingProgramOrAWorkerThatDiesLeavesNoAnswer) {
  WorkerPool missing({"/nonexistent/tv_simulate"}, 2);
  const auto none = missing.askAll({"a", "b"});
  EXPECT_FALSE(none[0]);
  EXPECT_FALSE(none[1]);
  // head answers one line and exits: the next request goes to a new worker.
  WorkerPool once({"head", "-n", "1"}, 1);
  const auto answers = once.askAll({"one", "two", "three"});
  EXPECT_EQ(answers[0], "one");
  EXPECT_FALSE(answers[1]);
  EXPECT_EQ(answers[2], "three");
}

}  // namespace
}  // namespace campaign
