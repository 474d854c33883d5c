/*
 * Checks how command line arguments, two environment variables and built-in defaults combine into
 * one set of options. Each test passes a short argument list through parse(), which adds the
 * program name and a fixed default asset folder, and then looks at the result. An exit code of -1
 * means that the program should go on, while 0 and 2 mean that it should stop and show the
 * message.
 */
#include "common/options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

using eng::platform::Options;
using eng::platform::parseOptions;
using eng::platform::ParseResult;

// The vector starts as copies of the program name, and the arguments then overwrite all but slot
// 0. No null pointer follows the last one, unlike in main(), so the parser has to go by the count.
ParseResult parse(const std::vector<const char*>& args) {
  std::vector<const char*> argv(args.size() + 1, "tarvelmont");
  std::copy(args.begin(), args.end(), argv.begin() + 1);
  return parseOptions(static_cast<int>(argv.size()), argv.data(), "/default/assets");
}

// Both variables are cleared before each test, since values from the developer's shell would
// replace the expected defaults. Clearing them again afterwards keeps a test's own setenv() from
// reaching the next one.
class OptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    unsetenv("TARVELMONT_ASSETS");
    unsetenv("TARVELMONT_STORE");
  }
  void TearDown() override { SetUp(); }
};

// The ASSERT leaves only this helper, not the calling test. Fields not compared here, such as
// windowGiven and recordSeed, have tests of their own.
void expectOptions(const ParseResult& r, const Options& want) {
  ASSERT_EQ(r.exitCode, -1) << r.message;
  const Options& got = r.options;
  EXPECT_EQ(got.assetDir, want.assetDir);
  EXPECT_EQ(got.storePath, want.storePath);
  EXPECT_EQ(got.windowWidth, want.windowWidth);
  EXPECT_EQ(got.windowHeight, want.windowHeight);
  EXPECT_EQ(got.fullscreen, want.fullscreen);
  EXPECT_EQ(got.headless, want.headless);
  EXPECT_EQ(got.frames, want.frames);
  EXPECT_EQ(got.screenshot, want.screenshot);
  EXPECT_EQ(got.gallery, want.gallery);
}

TEST_F(OptionsTest, DefaultsWithoutArguments) {
  Options want;
  want.assetDir = "/default/assets";
  expectOptions(parse({}), want);
}

TEST_F(OptionsTest, ReadsEveryOption) {
  // The values are matched to the fields of Options by position, so a field inserted among the
  // first eight shifts them. The arguments mix "--name value" and "--name=value" to cover both
  // forms.
  const Options want{"/a", "/s.db", 1920, 1080, true, true, 300, "out.png"};
  expectOptions(parse({"--assets", "/a", "--store=/s.db", "--size", "1920x1080", "--fullscreen",
                       "--headless", "--frames", "300", "--screenshot", "out.png"}),
                want);
}

TEST_F(OptionsTest, AWindowAskedForOnTheCommandLineWinsOverTheRememberedOne) {
  EXPECT_FALSE(parse({}).options.windowGiven);
  EXPECT_TRUE(parse({"--size", "800x600"}).options.windowGiven);
  EXPECT_TRUE(parse({"--fullscreen"}).options.windowGiven);
}

TEST_F(OptionsTest, GalleryIsASwitch) {
  EXPECT_FALSE(parse({}).options.gallery);
  EXPECT_TRUE(parse({"--gallery"}).options.gallery);
  EXPECT_TRUE(parse({"--gallery", "--headless"}).options.headless);
}

// -1 stands for no seed given, because 0 is a valid seed. The largest one, 4294967295, fills 32
// unsigned bits, so the field must be wider than that to hold -1 as well.
TEST_F(OptionsTest, RecordTakesAFileAndSeedAnUnsignedNumber) {
  EXPECT_TRUE(parse({}).options.recordPath.empty());
  EXPECT_EQ(parse({}).options.recordSeed, -1);
  const ParseResult r = parse({"--record", "b.replay", "--seed=4294967295"});
  EXPECT_EQ(r.options.recordPath, "b.replay");
  EXPECT_EQ(r.options.recordSeed, 4294967295LL);
  EXPECT_EQ(parse({"--seed", "0"}).options.recordSeed, 0);
}

// The replay overrides two things: the store stays in memory although a path is given, and the
// frame count is 0 instead of the 1200 that --headless alone would set.
TEST_F(OptionsTest, AReplayKeepsItsStoreInMemoryAndRunsToItsEnd) {
  EXPECT_FALSE(parse({"--store", "p.db"}).options.memoryStore);
  const ParseResult r = parse({"--replay", "b.replay", "--store", "p.db", "--headless"});
  EXPECT_EQ(r.exitCode, -1) << r.message;
  EXPECT_EQ(r.options.replayPath, "b.replay");
  EXPECT_TRUE(r.options.memoryStore);
  EXPECT_EQ(r.options.frames, 0);
}

// An explicit 0 must survive, so the parser has to tell it apart from a count that was not given.
// --quit-after-frames sets the same field as --frames.
TEST_F(OptionsTest, FrameCountDefaultsDependOnTheMode) {
  EXPECT_EQ(parse({"--screenshot", "x.png"}).options.frames, 120);
  EXPECT_EQ(parse({"--headless"}).options.frames, 1200);
  EXPECT_EQ(parse({"--headless", "--frames", "0"}).options.frames, 0);
  EXPECT_EQ(parse({"--quit-after-frames", "7"}).options.frames, 7);
}

// The command line comes first, then the environment, then the default passed to parseOptions().
TEST_F(OptionsTest, EnvironmentIsUsedUnlessTheCommandLineSaysOtherwise) {
  setenv("TARVELMONT_ASSETS", "/env/assets", 1);
  setenv("TARVELMONT_STORE", "/env/store.db", 1);
  EXPECT_EQ(parse({}).options.assetDir, "/env/assets");
  EXPECT_EQ(parse({}).options.storePath, "/env/store.db");
  EXPECT_EQ(parse({"--assets", "/cli"}).options.assetDir, "/cli");
  EXPECT_EQ(parse({"--store", "/cli.db"}).options.storePath, "/cli.db");
  setenv("TARVELMONT_ASSETS", "", 1);  // empty counts as unset
  EXPECT_EQ(parse({}).options.assetDir, "/default/assets");
}

TEST_F(OptionsTest, BadInputExitsWithTwoAndSaysWhy) {
  // Some rows sit right at a limit: 4294967296 is one above the largest seed, and "12ab" starts as
  // a number but does not end as one. "--assets --fullscreen" must not take the second option as a
  // folder. The last two rows combine options that are valid alone but exclude each other.
  const std::vector<std::vector<const char*>> cases = {
      {"--bogus"},
      {"stray"},
      {"--assets"},
      {"--store="},
      {"--frames", "-1"},
      {"--frames", "x"},
      {"--frames", "12ab"},
      {"--size", "1280"},
      {"--size", "0x768"},
      {"--size", "x"},
      {"--size", "99999x10"},
      {"--frames"},
      {"--headless=1"},
      {"--gallery=yes"},
      {"--assets", "--fullscreen"},
      {"--record"},
      {"--seed", "-1"},
      {"--seed", "4294967296"},
      {"--replay"},
      {"--replay", "b.replay", "--record", "c.replay"},
      {"--gallery", "--replay", "b.replay"},
  };
  for (const auto& args : cases) {
    const ParseResult r = parse(args);
    EXPECT_EQ(r.exitCode, 2) << args[0];
    EXPECT_NE(r.message.find("usage:"), std::string::npos) << args[0];
  }
  EXPECT_NE(parse({"--bogus"}).message.find("'--bogus'"), std::string::npos);
}

// Help wins over the unknown option after it, which would otherwise give exit code 2.
TEST_F(OptionsTest, HelpExitsWithZero) {
  for (const char* flag : {"--help", "-h"}) {
    const ParseResult r = parse({"--frames", "3", flag, "--bogus"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.message.find("--screenshot FILE"), std::string::npos);
  }
}

}  // namespace
