/// @file batch_test.cpp Battles one after another in one process are the battles of separate
/// processes: the same traces, the same results, from the command line and from the serving
/// loop.
#include "simulator/batch.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "simulator/report.h"

namespace {

// The asset folder is set before parsing, so it holds for each battle the line yields. The check
// is an EXPECT because ASSERT cannot be used in a function that returns a value.
sim::CommandLine parsed(const std::vector<std::string>& args) {
  sim::CommandLine line;
  line.sim.setup.assetDir = TV_ASSET_DIR;
  const cli::Outcome o = sim::parseCommandLine(args, line);
  EXPECT_FALSE(o.done()) << o.err;
  return line;
}

/// What a process of its own writes for one battle: its trace and its JSON line.
std::pair<std::string, std::string> alone(const sim::SimOptions& o) {
  std::ostringstream trace;
  sim::BattleResult r;
  std::string error;
  EXPECT_TRUE(sim::simulate(o, &trace, r, error)) << error;
  return {trace.str(), sim::jsonReport(o.setup, r) + "\n"};
}

// The rewind is needed twice over: the position stands at the end after writing, and a stream must
// be repositioned between writing and reading.
std::string readAll(std::FILE* f) {
  std::rewind(f);
  std::string text;
  for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f)) text += static_cast<char>(c);
  return text;
}

// Two levels and one stage, each with seeds 5 and 6, make six battles.
const std::vector<std::string> kBatch = {"--level", "2,4",  "--stage",       "3",
                                         "--seed",  "5-6",  "--auto",        "--general",
                                         "--coins", "2000", "--max-seconds", "120"};

TEST(Batch, ABatchPlaysEveryBattleAsItsOwnProcessWould) {
  const sim::CommandLine line = parsed(kBatch);
  const std::vector<sim::SimOptions> runs = line.runs();
  ASSERT_EQ(runs.size(), 6u);
  std::string traces, results;
  // The expected text is the single runs' output joined in the order of runs(), so a batch that
  // reorders battles or carries state from one to the next fails.
  for (const sim::SimOptions& o : runs) {
    const auto [trace, json] = alone(o);
    traces += trace;
    results += json;
  }
  std::ostringstream trace;
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  std::string error;
  ASSERT_TRUE(sim::playRuns(runs, true, &trace, out, error)) << error;
  EXPECT_EQ(readAll(out), results);
  // Compared with == so that a failure prints this short message and not two whole traces.
  EXPECT_TRUE(trace.str() == traces) << "a batch's trace differs from the single runs'";
  std::fclose(out);
}

TEST(Batch, TheServingLoopAnswersEveryLineAndNamesWhatItCannotPlay) {
  sim::CommandLine defaults = parsed({"--serve"});
  std::string input;
  for (const std::string& a : kBatch) input += a + " ";
  // The first line break ends the batch line and the second makes an empty line. Three lines
  // follow that cannot be played: an unknown option, an unreadable script and a level without a
  // file.
  input += "\n\n--level 1 --bogus\n--level 3 --script /nonexistent.txt\n--level 4000\n";
  std::FILE* in = std::tmpfile();
  std::FILE* out = std::tmpfile();
  ASSERT_TRUE(in && out);
  std::fputs(input.c_str(), in);
  std::rewind(in);
  // Lines that fail are answered in the output and do not change the return value.
  EXPECT_EQ(sim::serve(defaults, in, out), 0);
  std::istringstream lines(readAll(out));
  std::vector<std::string> got;
  for (std::string l; std::getline(lines, l);) got.push_back(l);
  // Six results and three errors: the empty line gets no answer, and each failing line gets
  // exactly one.
  ASSERT_EQ(got.size(), 9u);
  const std::vector<sim::SimOptions> runs = parsed(kBatch).runs();
  // getline drops the line break that alone() includes, so it is put back before comparing.
  for (std::size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(got[i] + "\n", alone(runs[i]).second);
  EXPECT_NE(got[6].find("{\"error\":\"tv_simulate: unknown option '--bogus'\"}"), std::string::npos)
      << got[6];
  EXPECT_NE(got[7].find("/nonexistent.txt"), std::string::npos) << got[7];
  EXPECT_NE(got[8].find("level4000.txt"), std::string::npos) << got[8];
  std::fclose(in);
  std::fclose(out);
}

TEST(Batch, JsonStringsEscapeWhatJsonMust) {
  EXPECT_EQ(sim::jsonString("a\"b\\c\n\x01"), "\"a\\\"b\\\\c\\u000a\\u0001\"");
}

}  // namespace
