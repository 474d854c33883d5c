/*
 * Checks the command-line helpers that read an input file, make text fit to print and judge an
 * asset folder. The file and folder cases work on real entries in a temporary directory, because
 * the answers depend on the kind of entry found on disk. A refusal is checked by its message as
 * well as by its result.
 */
#include "cli/input_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "support/temp_dir.h"

namespace {

TEST(InputFile, ReadsARegularFileWhole) {
  enginetest::TempDir dir;
  // The length is given because the text holds a NUL: from the bare literal the string would end
  // after 8 bytes, and the x behind the NUL would go untested.
  std::ofstream(dir.file("a.txt"), std::ios::binary) << std::string("F 1 0 3\n\0x", 10);
  std::string text, error;
  ASSERT_TRUE(cli::readInputFile(dir.file("a.txt"), text, error)) << error;
  EXPECT_EQ(text, std::string("F 1 0 3\n\0x", 10));
  EXPECT_FALSE(cli::readInputFile(dir.file("a.txt"), text, error, 4));
  EXPECT_NE(error.find("larger than 4 bytes"), std::string::npos) << error;
}

TEST(InputFile, RefusesWhatIsNoRegularFileWithoutWaitingOnIt) {
  enginetest::TempDir dir;
  const std::string fifo = dir.file("pipe");
  // Nothing ever opens the other end, so a plain blocking open for reading would hang the test
  // here.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::pair<std::string, std::string> cases[] = {
      {dir.path().string(), "it is a directory"},
      {fifo, "it is a FIFO"},
      {"/dev/zero", "it is a device"},
      {dir.file("none"), "No such file"},
  };
  for (const auto& [path, why] : cases) {
    // Starts non-empty so that the last check proves a refused read clears it.
    std::string text = "old", error;
    EXPECT_FALSE(cli::readInputFile(path, text, error)) << path;
    // With position 0, rfind can match only at the very start, which makes this a prefix test.
    EXPECT_EQ(error.rfind("cannot read " + path + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(why), std::string::npos) << error;
    EXPECT_TRUE(text.empty());
  }
}

TEST(InputFile, PrintableEscapesAndCuts) {
  EXPECT_EQ(cli::printable("plain text"), "plain text");
  EXPECT_EQ(cli::printable("a\nb\t\\\x1b[31m\xff"), "a\\nb\\t\\\\\\x1b[31m\\xff");
  // The limit counts the kept characters; the three dots come on top of it.
  EXPECT_EQ(cli::printable(std::string(100, 'x'), 5), "xxxxx...");
}

TEST(InputFile, AnAssetFolderHoldsLevelFilesAndPictures) {
  EXPECT_EQ(cli::assetFolderProblem(TV_ASSET_DIR), "");
  enginetest::TempDir dir;
  EXPECT_NE(cli::assetFolderProblem(dir.path().string()).find("no pictures"), std::string::npos);
  std::ofstream(dir.file("a.png")) << "x";
  EXPECT_NE(cli::assetFolderProblem(dir.path().string()).find("no level files"), std::string::npos);
  EXPECT_NE(cli::assetFolderProblem(dir.file("a.png")).find("is not a folder"), std::string::npos);
  EXPECT_EQ(cli::pictureFolderProblem(dir.path().string()), "");
}

// Pictures count where the game keeps them (the folder or its "spine" folder), through links,
// and only as files.
TEST(InputFile, PicturesAreFilesInTheFolderOrItsSpineFolder) {
  enginetest::TempDir dir;
  const std::string root = dir.path().string();
  std::filesystem::create_directories(dir.path() / "folder.png");
  std::filesystem::create_directories(dir.path() / "other");
  // Neither a directory named like a picture nor a picture in some other subfolder counts.
  std::ofstream(dir.file("other/b.png")) << "x";
  EXPECT_NE(cli::pictureFolderProblem(root), "");
  std::filesystem::create_symlink(dir.file("other/b.png"), dir.file("link.png"));
  EXPECT_EQ(cli::pictureFolderProblem(root), "");
  // Without the link, only the picture in "spine" can satisfy the next check.
  std::filesystem::remove(dir.file("link.png"));
  std::filesystem::create_directories(dir.path() / "spine");
  std::ofstream(dir.file("spine/c.png")) << "x";
  EXPECT_EQ(cli::pictureFolderProblem(root), "");
}

}  // namespace
