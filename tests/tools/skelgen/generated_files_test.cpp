// Every skeleton the generator writes is read by the engine's runtime without a single entry
// skipped and has the skins and animations the game plays, and a second run from the same source
// writes the same bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "catalog.h"
#include "eng/log.h"
#include "eng/skeleton/atlas.h"
#include "eng/skeleton/skeleton_data.h"
#include "gallery/skeleton_catalogue.h"
#include "support/temp_dir.h"

namespace {

// Binary mode hands the parser the bytes as they are on disk. A file that cannot be opened reads
// as an empty string, without an error here.
std::string readText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Collects what the runtime logs while it parses.
class LogCapture {
 public:
  LogCapture() {
    eng::setLogToStderr(false);
    // The views are copied into a string of their own, since they need not outlive the call.
    eng::setLogSink([this](std::string_view tag, std::string_view msg) {
      lines_.push_back(std::string(tag) + ": " + std::string(msg));
    });
  }
  ~LogCapture() {
    // The sink must go before lines_ is destroyed, as it writes there through the captured
    // pointer. The defaults are set rather than the earlier state, so two captures must not
    // overlap.
    eng::setLogSink(nullptr);
    eng::setLogToStderr(true);
  }
  // The sink holds this object's address; a copy's destructor would also remove the sink while the
  // first is still collecting.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

// Definitions built in memory are compared with the files in the asset directory, so files left
// behind by a change of the source show up as differing counts.
TEST(GeneratedSkeletons, EveryFileLoadsWithNothingSkipped) {
  const skelgen::CastOptions opt;
  const std::filesystem::path spine = std::filesystem::path(TV_ASSET_DIR) / "spine";
  int files = 0, named = 0;
  for (const std::string& name : skelgen::atlasNames()) {
    const skelgen::AtlasDef def = skelgen::buildAtlas(name, opt);
    const auto atlas = eng::Atlas::parse(readText(spine / (name + ".atlas")), "spine/");
    ASSERT_NE(atlas, nullptr) << name;
    EXPECT_EQ(atlas->regions().size(), def.regions.size()) << name << ".atlas";
    for (const skelgen::SkeletonDef& sk : def.skeletons) {
      // A new capture for each skeleton ties its messages to this one file; those from parsing the
      // atlas came earlier and are not counted.
      LogCapture log;
      const auto data = eng::SkeletonData::parse(readText(spine / (sk.file + ".json")), atlas, 1);
      ASSERT_NE(data, nullptr) << sk.file;
      // The streamed message is evaluated only on failure, when there is at least one line, so
      // front() is never called on an empty list.
      EXPECT_TRUE(log.lines().empty()) << sk.file << ": " << log.lines().front();
      EXPECT_EQ(data->bones().size(), sk.bones.size()) << sk.file;
      EXPECT_EQ(data->slots().size(), sk.slots.size()) << sk.file;
      EXPECT_EQ(data->animations().size(), sk.animations.size()) << sk.file;
      // A skeleton without a catalogue entry is still loaded and counted in files, but not in
      // named.
      if (const gallery::SkeletonEntry* e = gallery::findSkeleton("spine/" + sk.file + ".json")) {
        EXPECT_EQ(e->atlas, "spine/" + name + ".atlas") << sk.file;
        for (const std::string& skin : e->skins)
          EXPECT_NE(data->findSkin(skin), nullptr) << sk.file << " lacks skin " << skin;
        for (const std::string& anim : e->animations)
          EXPECT_NE(data->findAnimation(anim), nullptr) << sk.file << " lacks " << anim;
        ++named;
      }
      ++files;
    }
  }
  // Without a lower bound, an empty list of atlases would pass every check in the loops.
  EXPECT_GE(files, 35);
  // Every skeleton the game asks for is one the generator writes.
  EXPECT_EQ(named, static_cast<int>(gallery::skeletonCatalogue().size()));
}

std::vector<char> bytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GeneratedSkeletons, SameSourceGivesTheSameBytes) {
  enginetest::TempDir dir;
  const skelgen::CastOptions opt;
  // Generating anew for each directory, instead of writing one result twice, lets a difference
  // between the runs reach the files.
  for (const char* run : {"a", "b"})
    skelgen::writeGenerated(skelgen::generate("tutorial_hand", opt), dir.path() / run);
  int compared = 0;
  for (const auto& f : std::filesystem::directory_iterator(dir.path() / "a")) {
    const auto other = dir.path() / "b" / f.path().filename();
    EXPECT_EQ(bytes(f.path()), bytes(other)) << f.path().filename();
    ++compared;
  }
  // Guards against a loop that compared nothing.
  EXPECT_EQ(compared, 3);  // page, atlas text, skeleton
}

}  // namespace
