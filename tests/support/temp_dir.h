/// @file temp_dir.h A scratch folder per test, removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace enginetest {

class TempDir {
 public:
  TempDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Suite, test and process id make the name, as in "tv-ImageIo-SomeTest-4711".
    path_ = std::filesystem::temp_directory_path() /
            ("tv-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
             std::to_string(getpid()));  // runs of several checkouts may overlap
    // A run that was killed may have left a folder of this name, so the test starts from an empty
    // one.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    // With an error code the removal reports failure without throwing, which in a destructor would
    // end the program.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace enginetest
