/*
 * Checks the text format of a replay from both sides: text is parsed into a ReplayFile, and a
 * ReplayFile is written out and must parse back to the same values. Damaged text must be refused
 * with the number of the line at fault, and loading from disk puts the file's name before that
 * message. The remaining tests cover how a replay's store values pick a level file and how the
 * recorder names the files of later battles.
 */
#include "replay/replay_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "replay/recorder.h"
#include "support/temp_dir.h"

namespace {

using In = eng::Director::InputEvent::Type;

// The seed lies above the largest signed 32-bit number, 2147483647, so it must be read as
// unsigned. The fractions 12.5 and 190.25 are exact in binary, which lets the tests compare floats
// with plain equality. Two inputs share frame 12: frames may repeat but not go back.
const char* const kGood =
    "tarvelmont-replay 1\n"
    "seed 4000000000\n"
    "store h int 0\n"
    "store b int 7\n"
    "store z int -3\n"
    "store m6 bool 0\n"
    "store d float 12.5\n"
    "store k07 bool 1\n"
    "inputs\n"
    "# a comment, and a blank line\n"
    "\n"
    "12 began 385 190.25\n"
    "12 ended 385 190.25\n"
    "40 back\n"
    "end 41 won\n";

// Prints the text if the parser takes it by mistake; the error then fails the caller's comparison
// as well.
std::string parseError(const std::string& text) {
  std::string error;
  EXPECT_FALSE(replay::parseReplay(text, error)) << text;
  return error;
}

TEST(ReplayFileTest, ReadsEveryPartOfAFile) {
  std::string error;
  const auto r = replay::parseReplay(kGood, error);
  ASSERT_TRUE(r) << error;
  EXPECT_EQ(r->seed, 4000000000u);
  ASSERT_EQ(r->store.size(), 6u);
  EXPECT_EQ(r->store[2], (replay::StoreValue{"z", replay::ValueType::Int, -3, 0}));
  EXPECT_EQ(r->store[4].floatValue, 12.5f);
  ASSERT_EQ(r->inputs.size(), 3u);
  EXPECT_EQ(r->inputs[0].frame, 12);
  EXPECT_EQ(r->inputs[1].event.type, In::TouchEnded);
  EXPECT_EQ(r->inputs[0].event.design.y, 190.25f);
  // A back key has no position, so only its type and frame are there to check.
  EXPECT_EQ(r->inputs[2].event.type, In::BackKey);
  EXPECT_EQ(r->endFrame, 41);
  EXPECT_EQ(r->outcome, replay::Outcome::Won);
}

TEST(ReplayFileTest, WrittenFilesReadBackExactlyWithCarriageReturnsToo) {
  replay::ReplayFile out;
  out.seed = 99;
  // The int is the largest one there is, and 0.1f has no exact binary form, so it comes back equal
  // only if it is written with enough digits.
  out.store = {{"h", replay::ValueType::Int, 1, 0},
               {"b", replay::ValueType::Int, 2147483647, 0},
               {"d", replay::ValueType::Float, 0, 0.1f}};
  // Covers frame 0, a tiny negative coordinate and a large one. The end frame 4 is the smallest
  // the parser takes after an input in frame 3.
  out.inputs = {{0, {In::TouchBegan, {0.1f, 767.99997f}}}, {3, {In::TouchMoved, {-5e-7f, 1e5f}}}};
  out.endFrame = 4;
  out.outcome = replay::Outcome::Lost;
  std::string text = replay::toText(out);
  std::string crlf;
  // Turns each line end into a carriage return and a line feed, as an editor on Windows may do;
  // the return must not stick to the last field of a line.
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);

  for (const std::string& t : {text, crlf}) {
    std::string error;
    const auto back = replay::parseReplay(t, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->store, out.store);
    ASSERT_EQ(back->inputs.size(), 2u);
    EXPECT_EQ(back->inputs[0].event.design.y, 767.99997f);
    EXPECT_EQ(back->inputs[1].event.design.x, -5e-7f);
    EXPECT_EQ(back->outcome, replay::Outcome::Lost);
  }
}

TEST(ReplayFileTest, DamagedFilesAreRefusedWithTheLineThatIsWrong) {
  const std::string head = "tarvelmont-replay 1\nseed 1\nstore h int 0\nstore b int 1\ninputs\n";
  struct Case {
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      {"", "line 1: not a replay file (it is empty)"},
      {"PNG\x01\n", "line 1: holds a control character"},
      {"hello 1\n", "line 1: not a replay file"},
      {"tarvelmont-replay 2\n", "line 1: replay format version 2 is not supported"},
      {"tarvelmont-replay 1\nseed -1\n", "line 2: \"seed\" wants one number"},
      {"tarvelmont-replay 1\nseed 1\nseed 2\n", "line 3: a second \"seed\" line"},
      {"tarvelmont-replay 1\nseed 1\nstore n bool 0\n", "line 3: \"n\" is not a store value"},
      {"tarvelmont-replay 1\nseed 1\nstore ../x int 0\n", "line 3: \"../x\" is not a store value"},
      {"tarvelmont-replay 1\nseed 1\nstore h bool 0\n", "line 3: \"h\" is of type int"},
      {"tarvelmont-replay 1\nseed 1\nstore h int 99999999999\n", "line 3: bad int value"},
      {"tarvelmont-replay 1\nseed 1\nstore m6 bool 2\n", "line 3: bad bool value"},
      {"tarvelmont-replay 1\nseed 1\nstore d float nan\n", "line 3: bad float value"},
      {"tarvelmont-replay 1\nseed 1\nstore d float 1e39\n", "line 3: bad float value"},
      {"tarvelmont-replay 1\nseed 1\nstore d float 1x\n", "line 3: bad float value '1x'"},
      {"tarvelmont-replay 1\nseed 1\nstore d float 2\xff\xfe\n",
       "line 3: bad float value '2\\xff\\xfe'"},
      {"tarvelmont-replay 1\nseed 1\nstore h int 0\nstore h int 1\n", "line 4: a second value"},
      {"tarvelmont-replay 1\nseed 1\nstore h int 0\ninputs\n",
       "line 4: the header has no store value \"b\""},
      {"tarvelmont-replay 1\ninputs\n", "line 2: the header has no \"seed\" line"},
      {head + "5 began 1 2\n", "line 7: the file ends before its \"end\" line"},
      {head + "5 began 1\n", "line 6: a touch wants two finite coordinates"},
      {head + "5 began 1 inf\n", "line 6: a touch wants two finite coordinates"},
      {head + "5 began 1 1e30\n", "line 6: a touch wants two finite coordinates"},
      {head + "5 tap 1 2\n", "line 6: an input wants"},
      {head + "5 back 1 2\n", "line 6: \"back\" takes no position"},
      {head + "-5 back\n", "line 6: bad frame number"},
      {head + "9 back\n8 back\n", "line 7: frame 8 comes after frame 9"},
      {head + "9 back\nend 9 won\n", "line 7: the end frame 9 is not after the last input"},
      {head + "end 9 maybe\n", "line 6: \"end\" wants a frame number and won, lost or open"},
      {head + "end 9 won\n1 back\n", "line 7: text after the \"end\" line"},
      {head + std::string(300, '1') + "\n", "line 6: longer than 256 characters"},
  };
  for (const Case& c : cases) {
    const std::string error = parseError(c.text);
    // Searching backwards from position 0 can match only at the start, so the wanted text is a
    // prefix and the message may say more after it.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got: " << error << "\nwanted: " << c.error;
  }
}

TEST(ReplayFileTest, LoadingNamesTheFileAndRefusesAMissingOne) {
  enginetest::TempDir dir;
  std::string error;
  EXPECT_FALSE(replay::loadReplay(dir.file("none.replay"), error));
  EXPECT_NE(error.find("cannot read " + dir.file("none.replay")), std::string::npos) << error;
  // A folder is no replay, and "it is empty" would be wrong.
  EXPECT_FALSE(replay::loadReplay(dir.path().string(), error));
  EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
  // The error string is reused and the previous message also held "cannot read", so this is the
  // check that tells the folder's message from the missing file's.
  EXPECT_NE(error.find("directory"), std::string::npos) << error;

  std::ofstream(dir.file("cut.replay")) << std::string(kGood).substr(0, 60);
  EXPECT_FALSE(replay::loadReplay(dir.file("cut.replay"), error));
  EXPECT_NE(error.find("cut.replay: line 4"), std::string::npos) << error;
}

// Touch coordinates are refused at 1e30, but a store float must not share that limit, or a
// long-played profile could not be replayed. The last two values are the edges: the largest float,
// and one so small that it is subnormal, for which strtof may report a range error although the
// value is usable.
TEST(ReplayFileTest, StoreFloatsAreTakenAtAnySizeTheGameCanStore) {
  // "d" counts the seconds played for as long as the game is played.
  for (float d : {1.5e6f, 3.0e9f, 3.4028235e38f, 1e-40f}) {
    replay::ReplayFile out;
    // "h" and "b" are there because the parser refuses a header without them.
    out.store = {{"h", replay::ValueType::Int, 0, 0},
                 {"b", replay::ValueType::Int, 1, 0},
                 {"d", replay::ValueType::Float, 0, d}};
    out.endFrame = 1;
    std::string error;
    const auto back = replay::parseReplay(replay::toText(out), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->store, out.store);
  }
}

// "b" is the level number and "h" picks the folder: with 4000 the file is level4000.txt while "h"
// is 0, and dmode/d4000.txt once it is 1. An empty answer means the level is there.
TEST(ReplayFileTest, AReplayOfALevelTheAssetsDoNotHaveIsNamed) {
  replay::ReplayFile r;
  r.store = {{"h", replay::ValueType::Int, 0, 0}, {"b", replay::ValueType::Int, 3, 0}};
  EXPECT_EQ(replay::levelProblem(r, TV_ASSET_DIR), "");
  r.store[1].intValue = 4000;
  EXPECT_NE(replay::levelProblem(r, TV_ASSET_DIR).find("level4000.txt"), std::string::npos);
  r.store[0].intValue = 1;
  EXPECT_NE(replay::levelProblem(r, TV_ASSET_DIR).find("dmode/d4000.txt"), std::string::npos);
}

// The first battle keeps the given name; later ones get their number before the extension. Only a
// dot inside the last part of the path starts an extension, so neither the folder "a.d" nor the
// leading dot of ".hidden" splits the name.
TEST(ReplayFileTest, LaterBattlesOfARunGoToNumberedFiles) {
  EXPECT_EQ(replay::Recorder::pathFor("a/b.replay", 1), "a/b.replay");
  EXPECT_EQ(replay::Recorder::pathFor("a/b.replay", 2), "a/b-2.replay");
  EXPECT_EQ(replay::Recorder::pathFor("a.d/battle", 3), "a.d/battle-3");
  EXPECT_EQ(replay::Recorder::pathFor(".hidden", 2), ".hidden-2");
}

}  // namespace
