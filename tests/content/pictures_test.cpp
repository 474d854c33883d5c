// Every picture the game can ask for is in the asset folder and is a picture the engine reads:
// the loading scene's lists, the map's boss portraits and every picture the sources name.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/content_files.h"
#include "headless/image_header.h"
#include "scenes/load/scene_load.h"
#include "scenes/map/scene_maps.h"
#ifdef TV_CONTENT_DECODERS
#include <SDL_image.h>
#endif

namespace content {
namespace {

std::set<std::string> everyPicture() {
  std::set<std::string> all;
  for (const char* n : SceneLoad::arrSpineLoadGeneral) all.insert(n);
  for (const char* n : SceneLoad::arrFileLoadMaps) all.insert(n);
  for (const char* n : SceneLoad::arrFileLoadPlay) all.insert(n);
  for (const char* n : SceneMaps::arrFileBossIcon) all.insert(n);
  for (const std::string& n : sourceNamesEnding({".png", ".jpg"})) all.insert(n);
  return all;
}

/// What is wrong with one picture file; empty when the engine can show it.
std::string pictureFault(const std::string& name) {
  if (!std::filesystem::is_regular_file(assetPath(name))) return "missing";
  const auto size = eng::headless::readImageFileSize(assetPath(name).string());
  if (!size || size->width <= 0 || size->height <= 0) return "not a readable PNG or JPEG";
#ifdef TV_CONTENT_DECODERS
  SDL_Surface* s = IMG_Load(assetPath(name).string().c_str());
  if (s == nullptr) return std::string("does not decode: ") + IMG_GetError();
  const bool same = s->w == size->width && s->h == size->height;
  SDL_FreeSurface(s);
  if (!same) return "decodes to another size than its header says";
#endif
  return {};
}

TEST(Pictures, EveryPictureTheGameNamesExistsAndDecodes) {
  const std::set<std::string> all = everyPicture();
  ASSERT_GT(all.size(), 80u) << "the scan of the game's sources found too few pictures";
  for (const std::string& name : all) {
    const std::string fault = pictureFault(name);
    if (!fault.empty()) ADD_FAILURE() << name << ": " << fault;
  }
}

TEST(Pictures, EveryNumberedNameInTheSourcesIsKnownToTheCheck) {
  for (const std::string& name : gameSourceNames().unexpanded)
    ADD_FAILURE() << name << ": numbered name without a range in the content check";
}

// Backgrounds that the game shows at scale 2 are drawn at half the design size, so that they
// fill the screen exactly.
TEST(Pictures, BackgroundsShownAtScaleTwoAreHalfTheScreen) {
  for (const char* name : {"map.jpg", "bu.jpg", "sp.jpg", "bgd.jpg"}) {
    const auto size = eng::headless::readImageFileSize(assetPath(name).string());
    ASSERT_TRUE(size.has_value()) << name << ": missing or unreadable";
    EXPECT_EQ(size->width, 640) << name;
    EXPECT_EQ(size->height, 384) << name;
  }
}

}  // namespace
}  // namespace content
