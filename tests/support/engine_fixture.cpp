/// @file engine_fixture.cpp The engine-over-a-fake-platform fixture.
#include "support/engine_fixture.h"

#include <unistd.h>

#include <fstream>

#include "eng/director.h"

namespace enginetest {

// Builds an engine over the fake platform with a private asset folder and an empty running scene,
// and removes them in the destructor. Tests register pictures first, then add nodes to the scene
// and call draw() to get the records.
EngineFixture::EngineFixture() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  assets_ = std::filesystem::temp_directory_path() /
            ("tv-engine-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
             std::to_string(getpid()));  // runs of several checkouts may overlap
  // A folder left by an earlier run under the same process id would otherwise leak its files into
  // this test.
  std::filesystem::remove_all(assets_);
  std::filesystem::create_directories(assets_);
  eng::EngineOptions options;
  options.assetDir = assets_.string();
  engine_ = std::make_unique<eng::Engine>(platform_, options);
  setWindow(1280, 768);
  scene_ = eng::Scene::create();
  director().runWithScene(scene_);
}

EngineFixture::~EngineFixture() {
  // The fixture lets go of its scene while the engine still exists.
  scene_.reset();
  engine_.reset();
  // With an error code, a failed removal is ignored instead of throwing out of a destructor.
  std::error_code ec;
  std::filesystem::remove_all(assets_, ec);
}

void EngineFixture::addPicture(const std::string& name, float width, float height) {
  const auto path = assets_ / name;
  std::filesystem::create_directories(path.parent_path());
  // The file only has to exist; its size as a picture comes from the renderer's table, under the
  // same name.
  std::ofstream(path).put('\n');
  renderer().pictures[name] = eng::Size(width, height);
}

void EngineFixture::setWindow(float width, float height) {
  platform_.window = eng::Size(width, height);
  director().getView().setFrameSize(platform_.window);
  director().getView().setDesignResolutionSize(1280, 768, eng::ResolutionPolicy::ShowAll);
}

std::vector<eng::DrawRecord> EngineFixture::draw() {
  std::vector<eng::DrawRecord> records;
  director().drawScene(renderer(), &records);
  return records;
}

}  // namespace enginetest
