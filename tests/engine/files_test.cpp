/*
 * Checks how file names are looked up in a list of folders and how files are read. The fixture
 * builds two search folders on disk, with one name present in both, and removes them afterwards. A
 * name that leads to no file gives an empty result, not an error.
 */
#include "eng/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  FilesTest() {
    // Clears what an earlier run with the same process number may have left.
    fs::remove_all(root);
    fs::create_directories(root / "first");
    fs::create_directories(root / "second" / "maps");
    fs::create_directories(root / "first" / "folder.txt");  // a directory with a file's name
    std::ofstream(root / "second" / "maps" / "maps.txt") << "1 2 3";
    std::ofstream(root / "first" / "both.txt") << "first";
    std::ofstream(root / "second" / "both.txt") << "second";
    files.setSearchPaths({(root / "first").string(), (root / "second").string()});
  }
  ~FilesTest() override { fs::remove_all(root); }
  // One folder per process: test programs of several build folders may run at once.
  fs::path root = fs::temp_directory_path() / ("tv-files-test-" + std::to_string(getpid()));
  eng::FileUtils files;
};

TEST_F(FilesTest, FindsNamesOnTheSearchPathInOrder) {
  // The first folder has no such file, so the lookup goes on to the second.
  EXPECT_EQ(files.fullPathForFilename("maps/maps.txt"), (root / "second/maps/maps.txt").string());
  // Both folders have this name; the one listed first wins.
  EXPECT_EQ(files.getStringFromFile("both.txt"), "first");
  EXPECT_EQ(files.getDataFromFile("maps/maps.txt").size(), 5u);
}

TEST_F(FilesTest, MissingDirectoriesAndEmptyNamesGiveNothing) {
  EXPECT_EQ(files.fullPathForFilename("none.txt"), "");
  EXPECT_EQ(files.fullPathForFilename(""), "");
  EXPECT_EQ(files.fullPathForFilename("folder.txt"), "");
  EXPECT_EQ(files.getStringFromFile("folder.txt"), "");
  EXPECT_FALSE(files.isFileExist("none.txt"));
}

TEST_F(FilesTest, AnExistingAbsolutePathIsTakenAsIs) {
  const std::string abs = (root / "second" / "both.txt").string();
  EXPECT_EQ(files.fullPathForFilename(abs), abs);
  // An absolute path is not exempt from the check that the file exists.
  EXPECT_EQ(files.fullPathForFilename((root / "nope.txt").string()), "");
}

}  // namespace
