/// @file programs_test.cpp The programs as a user runs them: one way of reading a command line
/// for all, and hostile files refused by name with nothing written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/temp_dir.h"

namespace {

// The exit code stays -1 unless the shell that ran the program ended normally.
struct Ran {
  int exitCode = -1;
  std::string out, err;
};

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

/// Runs program with args (no shell quoting needed: test paths have no spaces) in folder cwd,
/// standard input from /dev/null.
Ran run(const std::string& program, const std::string& args, const std::string& cwd) {
  // The captures go beside the working folder, not into it, so that cwdEmpty() sees only what the
  // program itself wrote. The redirections take effect after the cd, so cwd must be an absolute
  // path. Each run overwrites the files of the run before.
  const std::string out = cwd + "/../stdout.txt", err = cwd + "/../stderr.txt";
  // timeout ends a program that hangs, for example on a FIFO, after 60 seconds, so the test fails
  // instead of waiting forever.
  const std::string command =
      "cd " + cwd + " && timeout 60 " + program + " " + args + " </dev/null >" + out + " 2>" + err;
  const int status = std::system(command.c_str());
  Ran r;
  // std::system returns a wait status, not an exit code, so the code has to be unpacked from it.
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = slurp(out);
  r.err = slurp(err);
  return r;
}

struct Program {
  const char* name;
  const char* path;
};

// The build defines a path macro for each program it has, so the length of this list varies. The
// name must match what the program prints after "usage: " and before its version.
const Program kPrograms[] = {
#ifdef PROGRAM_TARVELMONT
    {"tarvelmont", PROGRAM_TARVELMONT},
#endif
#ifdef PROGRAM_TV_SIMULATE
    {"tv_simulate", PROGRAM_TV_SIMULATE},
#endif
#ifdef PROGRAM_TV_CAMPAIGN
    {"tv_campaign", PROGRAM_TV_CAMPAIGN},
#endif
#ifdef PROGRAM_TV_LEVELCHECK
    {"tv_levelcheck", PROGRAM_TV_LEVELCHECK},
#endif
#ifdef PROGRAM_TV_LEVELGEN
    {"tv_levelgen", PROGRAM_TV_LEVELGEN},
#endif
#ifdef PROGRAM_TV_SOUNDGEN
    {"tv_soundgen", PROGRAM_TV_SOUNDGEN},
#endif
#ifdef PROGRAM_TV_ARTGEN
    {"tv_artgen", PROGRAM_TV_ARTGEN},
#endif
#ifdef PROGRAM_TV_SKELGEN
    {"tv_skelgen", PROGRAM_TV_SKELGEN},
#endif
#ifdef PROGRAM_TV_SKELPACK
    {"tv_skelpack", PROGRAM_TV_SKELPACK},
#endif
#ifdef PROGRAM_SIMULATOR_BENCH
    {"simulator_bench", PROGRAM_SIMULATOR_BENCH},
#endif
#ifdef PROGRAM_BATTLE_STEP_BENCH
    {"battle_step_bench", PROGRAM_BATTLE_STEP_BENCH},
#endif
#ifdef PROGRAM_BATTLES_MEMORY
    {"battles_memory", PROGRAM_BATTLES_MEMORY},
#endif
#ifdef PROGRAM_ENGINE_FRAME_BENCH
    {"engine_frame_bench", PROGRAM_ENGINE_FRAME_BENCH},
#endif
#ifdef PROGRAM_DESKTOP_OVERHEAD_BENCH
    {"desktop_overhead_bench", PROGRAM_DESKTOP_OVERHEAD_BENCH},
#endif
};

// Each test gets a fresh fixture and so a temporary folder of its own. Programs run in its
// subfolder "cwd", while captures and prepared input files lie one level up.
class Programs : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(cwd()); }
  std::string cwd() const { return dir_.file("cwd"); }
  bool cwdEmpty() const { return std::filesystem::is_empty(cwd()); }
  enginetest::TempDir dir_;
};

TEST_F(Programs, HelpVersionAndBadOptionsAnswerAlikeAndWriteNothing) {
  // Without a lower bound, an empty list would let the loop below pass with nothing run.
  ASSERT_GE(std::size(kPrograms), 4u);  // the generators and benches are not in every build
  for (const Program& p : kPrograms) {
    SCOPED_TRACE(p.name);
    const Ran help = run(p.path, "--help", cwd());
    EXPECT_EQ(help.exitCode, 0);
    // rfind with position 0 can match only at the start, so this asks for a prefix: the help must
    // begin with the usage line.
    EXPECT_EQ(help.out.rfind(std::string("usage: ") + p.name, 0), 0u) << help.out;
    EXPECT_EQ(help.err, "");
    const Ran version = run(p.path, "--version", cwd());
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out.rfind(std::string(p.name) + " ", 0), 0u) << version.out;
    const Ran bad = run(p.path, "--no-such-option", cwd());
    // A bad command line gives 2, with the complaint and the usage on standard error and nothing
    // on standard output.
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_NE(bad.err.find("unknown option '--no-such-option'"), std::string::npos) << bad.err;
    EXPECT_NE(bad.err.find("usage: "), std::string::npos);
    EXPECT_TRUE(cwdEmpty()) << "wrote into the working folder";
  }
}

#ifdef PROGRAM_TV_SIMULATE
TEST_F(Programs, TheSimulatorRefusesWhatIsNoRegularFileByNameAndWritesNoTrace) {
  // Opening a FIFO for reading blocks until a writer comes, and none ever does here, so a program
  // must notice what the path is before it opens it.
  const std::string fifo = dir_.file("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string folder = dir_.file("folder");
  // These calls make folders that bear the names of level files, so the path exists but is no
  // regular file.
  std::filesystem::create_directories(folder + "/dmode/d7.txt");
  std::filesystem::create_directories(folder + "/level2.txt");
  std::ofstream(folder + "/level1.txt") << "F 1 0 1\n";
  std::ofstream(folder + "/a.png") << "x";
  std::ofstream(dir_.file("empty.txt")) << "";
  const std::string trace = " --trace " + dir_.file("trace.jsonl");
  // Each case pairs the arguments with the text that standard error must contain. In the second
  // one the empty profile is accepted, and the script is what must be named. In the stage 7 case a
  // folder in the file's place does not count as a missing level, so the option that allows one
  // does not help.
  const std::pair<std::string, std::string> cases[] = {
      {"--level 1 --profile " + folder, folder},
      {"--level 1 --profile " + dir_.file("empty.txt") + " --script " + fifo, fifo},
      {"--level 1 --profile /dev/zero", "/dev/zero"},
      {"--level 1 --script " + folder, folder},
      {"--replay " + folder, folder},
      {"--replay " + fifo, fifo},
      {"--level 2 --assets " + folder, folder + "/level2.txt: it is a directory"},
      {"--stage 7 --allow-missing-level --assets " + folder, folder + "/dmode/d7.txt"},
      {"--level 1 --assets " + dir_.file("cwd"), dir_.file("cwd")},
  };
  for (const auto& [args, named] : cases) {
    SCOPED_TRACE(args);
    const Ran r = run(PROGRAM_TV_SIMULATE, args + trace, cwd());
    // A program stopped by timeout would also end with a code other than zero, so it is the name
    // on standard error that shows a real refusal.
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find(named), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
    // A trace was asked for in each case, so the refusal has to come before the trace file is
    // created.
    EXPECT_FALSE(std::filesystem::exists(dir_.file("trace.jsonl")));
  }
}
#endif

#ifdef PROGRAM_TV_LEVELCHECK
TEST_F(Programs, TheLevelCheckerRefusesFoldersAndFifosByName) {
  const std::string fifo = dir_.file("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {dir_.file("cwd"), fifo}) {
    const Ran r = run(PROGRAM_TV_LEVELCHECK, path, cwd());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("cannot read " + path), std::string::npos) << r.err;
  }
  // With no path given at all, the answer is the code of a bad command line as well.
  const Ran none = run(PROGRAM_TV_LEVELCHECK, "", cwd());
  EXPECT_EQ(none.exitCode, 2);
}
#endif

}  // namespace
