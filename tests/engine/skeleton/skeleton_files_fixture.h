/// @file skeleton_files_fixture.h An engine whose asset folder holds the small skeleton of
/// skeleton_fixture.h as files ("spine/parts.json", its atlas and page picture), for tests of
/// loading through the engine's files and textures.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "skeleton_fixture.h"
#include "support/engine_fixture.h"

namespace skeltest {

class SkeletonFiles : public enginetest::EngineFixture {
 public:
  SkeletonFiles() {
    write("spine/parts.atlas", kAtlas);
    write("spine/parts.json", kSkeleton);
    addPicture("spine/parts.png", 256, 128);
  }
  void write(const std::string& name, const std::string& text) {
    const auto path = assets_ / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
};

}  // namespace skeltest
