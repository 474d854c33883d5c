/*
 * Checks the command-line parser through a small made-up tool. The helper binds options to the
 * fields of a struct, parsing fills them in, and the returned outcome tells whether to stop, with
 * which exit code and with what text for each output stream.
 */
#include "cli/command_line.h"

#include <gtest/gtest.h>

namespace {

struct Seen {
  bool quiet = false;
  std::string file;
  std::vector<std::string> counts;
  std::vector<std::string> rest;
};

// The returned parser keeps references into the struct, so the struct must outlive it.
cli::CommandLine lineFor(Seen& s) {
  cli::CommandLine line("tool", "[options] FILE...", "A tool.");
  line.flag("quiet", "say less", s.quiet)
      .option("file", "PATH", "a file", s.file)
      .option("count", "N", "a number",
              [&s](const std::string& v) {
                // A validator answers with the reason for refusal, or an empty string to accept;
                // 12 is refused here before it is stored.
                if (!cli::toInteger(v, 1, 9)) return std::string("want 1 to 9");
                s.counts.push_back(v);
                return std::string();
              })
      .alias("number", "count")
      .operands("", s.rest, 0, 2);
  return line;
}

TEST(CommandLine, BothValueFormsAliasesAndOperandsInAnyOrder) {
  Seen s;
  const cli::Outcome o =
      lineFor(s).parse({"a.txt", "--count=3", "--file", "f", "--quiet", "--number", "4", "b"});
  // Not done means that parsing succeeded and the tool should carry on.
  EXPECT_FALSE(o.done()) << o.err;
  EXPECT_TRUE(s.quiet);
  EXPECT_EQ(s.file, "f");
  EXPECT_EQ(s.counts, (std::vector<std::string>{"3", "4"}));
  EXPECT_EQ(s.rest, (std::vector<std::string>{"a.txt", "b"}));
  // After "--" everything is an operand.
  Seen t;
  EXPECT_FALSE(lineFor(t).parse({"--", "--quiet"}).done());
  EXPECT_EQ(t.rest, (std::vector<std::string>{"--quiet"}));
  EXPECT_FALSE(t.quiet);
}

TEST(CommandLine, HelpAndVersionGoToStandardOutputAndExitZero) {
  for (const char* arg : {"--help", "-h"}) {
    Seen s;
    // The unknown option after the help flag must not turn the answer into an error.
    const cli::Outcome o = lineFor(s).parse({arg, "--bogus"});
    EXPECT_EQ(o.exitCode, 0);
    // Finding the text at position 0 makes this a test of how the output begins.
    EXPECT_EQ(o.out.rfind("usage: tool [options] FILE...\n", 0), 0u);
    EXPECT_NE(o.out.find("--count N"), std::string::npos);
    EXPECT_TRUE(o.err.empty());
  }
  Seen s;
  const cli::Outcome v = lineFor(s).parse({"--version"});
  EXPECT_EQ(v.exitCode, 0);
  EXPECT_EQ(v.out.rfind("tool ", 0), 0u);
}

TEST(CommandLine, BadInputExitsTwoWithTheReasonAndTheUsageOnStandardError) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--qui"}, "unknown option '--qui'"},  // no abbreviations
      {{"-x"}, "unknown option '-x'"},
      {{"--file"}, "'--file' needs a value"},
      {{"--file="}, "--file needs a value"},
      {{"--file", "--quiet"}, "--file needs a value"},
      {{"--quiet=yes"}, "'--quiet=yes' takes no value"},
      {{"--count", "12"}, "--count: want 1 to 9"},
      {{"a", "b", "c"}, "unexpected argument 'c'"},
  };
  for (const auto& [args, why] : cases) {
    Seen s;
    const cli::Outcome o = lineFor(s).parse(args);
    EXPECT_EQ(o.exitCode, cli::kBadUsage) << why;
    EXPECT_TRUE(o.out.empty());
    // The reason comes first, then the usage on the next line.
    EXPECT_EQ(o.err.rfind("tool: " + why + "\nusage: tool", 0), 0u) << o.err;
  }
}

// A separate value starting with dashes is refused as missing; the equals sign removes the doubt.
TEST(CommandLine, AValueThatLooksLikeAnOptionIsTakenInline) {
  Seen s;
  EXPECT_FALSE(lineFor(s).parse({"--file=--odd"}).done());
  EXPECT_EQ(s.file, "--odd");
}

}  // namespace
