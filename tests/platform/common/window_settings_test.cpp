// The desktop window's remembered size and full screen: kept beside the store, read back, and
// a damaged or hostile file ignored.
#include "common/window_settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/temp_dir.h"

namespace {

using eng::platform::readWindowSettings;
using eng::platform::WindowSettings;
using eng::platform::writeWindowSettings;

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

TEST(WindowSettings, LiveBesideTheStoreAndReadBackWhatWasWritten) {
  EXPECT_EQ(eng::platform::windowSettingsPath("/home/p/.local/share/tarvelmont/tarvelmont.db"),
            "/home/p/.local/share/tarvelmont/window.txt");
  EXPECT_EQ(eng::platform::windowSettingsPath(""), "");
  enginetest::TempDir dir;
  const std::string path = dir.file("window.txt");
  EXPECT_FALSE(readWindowSettings(path));
  const WindowSettings s{1600, 900, true};
  ASSERT_TRUE(writeWindowSettings(path, s));
  EXPECT_EQ(readWindowSettings(path), s);
  ASSERT_TRUE(writeWindowSettings(path, {800, 480, false}));  // replaces the old file
  EXPECT_EQ(readWindowSettings(path), (WindowSettings{800, 480, false}));
}

TEST(WindowSettings, ADamagedFileGivesNothing) {
  enginetest::TempDir dir;
  const std::string path = dir.file("window.txt");
  const char* damaged[] = {
      "width 1600\nheight 900\n",                            // cut short
      "width 1600\nheight 900\nfullscreen 2\n",              // not a switch
      "width 99999999999\nheight 900\nfullscreen 0\n",       // out of range
      "width 10\nheight 900\nfullscreen 0\n",                // too small to play in
      "width 1600px\nheight 900\nfullscreen 0\n",            // trailing text
      "width 1600\nwidth 1700\nheight 900\n",                // a setting twice, one missing
      "width 1600\nheight 900\nfullscreen 0\ncolour red\n",  // unknown setting
  };
  for (const char* text : damaged) {
    writeFile(path, text);
    EXPECT_FALSE(readWindowSettings(path)) << text;
  }
  writeFile(path, std::string(10000, 'w'));
  EXPECT_FALSE(readWindowSettings(path));
  EXPECT_FALSE(readWindowSettings(dir.path().string()));  // a folder
}

}  // namespace
