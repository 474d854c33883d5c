/// @file input_script_test.cpp Reading the desktop program's scripted taps: good lines, and lines
/// a script must not get away with.
#ifdef TV_HAVE_DESKTOP
#include "desktop/input_script.h"

#include <gtest/gtest.h>

TEST(InputScript, TapsCommentsAndBlankLinesAreRead) {
  std::string error;
  // The text mixes line endings and comment forms: a whole-line comment, an empty line, a line
  // ending in \r\n, and a comment after a tap. Only the three tap lines give entries.
  const auto script = eng::desktop::InputScript::parse(
      "# a comment\n\n10 tap 370 710\r\n10 tap 1.5 2   # same frame\n300 tap 0 0\n", error);
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->taps().size(), 3u);
  // Entry 1 is the second tap of frame 10, so two taps may share a frame and both are kept, in
  // file order.
  EXPECT_EQ(script->taps()[1].frame, 10);
  EXPECT_FLOAT_EQ(script->taps()[1].x, 1.5f);
  EXPECT_EQ(script->taps()[2].frame, 300);
}

TEST(InputScript, ABadLineIsRefusedByItsNumber) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {{"10 tap 1 2\n5 tap 1 2\n", "input script line 2"},  // frames out of order
               {"10 press 1 2\n", "input script line 1"},
               {"10 tap 1\n", "input script line 1"},
               {"10 tap 1 2 3\n", "input script line 1"},
               {"-1 tap 1 2\n", "input script line 1"},
               {"tap 1 2\n", "input script line 1"},
               {"1 tap 1 2\n\n\x01\xff\n", "input script line 3"}};
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(eng::desktop::InputScript::parse(c.text, error)) << c.text;
    // rfind from position 0 gives 0 only if the message starts with the expected words; what
    // follows them is free.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
}

TEST(InputScript, AMissingFileIsRefused) {
  std::string error;
  EXPECT_FALSE(eng::desktop::InputScript::load("/nonexistent/taps.txt", error));
  EXPECT_NE(error.find("/nonexistent/taps.txt"), std::string::npos);
}
#endif
