// The gallery over the headless back end and the generated assets: every skeleton and picture
// gets a page, the skeleton pages play their animations in turn, touches page through them.
#include "gallery/gallery_scene.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <stdexcept>

#include "eng/director.h"
#include "eng/input.h"
#include "gallery/gallery_app.h"
#include "gallery/gallery_pages.h"
#include "gallery/skeleton_catalogue.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace {

// Launches the real gallery application in the headless runner and drives it by taps, the back key
// and elapsed time, reading its state from GalleryScene and its labels from the visible texts.
// start must come first in each of the fixture's tests, since it supplies the scene they inspect.
// The two plain tests at the end need no running game: they check the picture listing on a
// temporary folder and the rule for how long an animation is held.
class GalleryTest : public GameFixture {
 protected:
  GalleryScene& start() {
    EXPECT_TRUE(runner().launch(app));
    runner().step(2);
    GalleryScene* g = layer<GalleryScene>();
    // A reference cannot stand for a missing scene, so the test is ended by an exception, which
    // gtest reports as a failure.
    if (g == nullptr) throw std::runtime_error("the gallery is not running");
    return *g;
  }
  // Matches part of a text, so a label may carry more than the file or animation name.
  bool shows(const std::string& text) {
    for (const std::string& t : runner().visibleTexts()) {
      if (t.find(text) != std::string::npos) return true;
    }
    return false;
  }
  GalleryApp app;
};

TEST_F(GalleryTest, EverySkeletonAndEveryPictureHasAPage) {
  GalleryScene& g = start();
  std::set<std::string> skeletons, pictures;
  for (const gallery::GalleryPage& p : g.pages()) {
    (p.kind == gallery::GalleryPage::Kind::Skeleton ? skeletons : pictures).insert(p.file);
  }
  for (const gallery::SkeletonEntry& e : gallery::skeletonCatalogue())
    EXPECT_EQ(skeletons.count(e.json), 1u) << e.json;
  // Sets drop duplicates, so this compares the number of distinct files with pages to the number
  // of files found on disk.
  EXPECT_EQ(pictures.size(), gallery::picturesUnder({TV_ASSET_DIR}).size());
  EXPECT_GT(pictures.count("map.jpg"), 0u);
}

TEST_F(GalleryTest, ASkeletonPagePlaysEachAnimationInTurnLabelled) {
  GalleryScene& g = start();
  ASSERT_EQ(g.pages()[0].file, "spine/soldier_01.json");
  EXPECT_TRUE(shows("spine/soldier_01.json")) << "the page is not labelled";
  std::set<std::string> seen;
  // At most 80 rounds of half a second, 40 seconds of play, ending early once four names have been
  // seen.
  for (int i = 0; i < 80 && seen.size() < 4; ++i) {
    // The insert succeeds only the first time a name turns up, so each label is checked once,
    // while its animation is current.
    if (seen.insert(g.animationName()).second) {
      EXPECT_TRUE(shows(g.animationName())) << g.animationName() << " is not labelled";
    }
    runner().stepSeconds(0.5);
  }
  EXPECT_EQ(g.pageIndex(), 0u) << "the page turned by itself";
  EXPECT_EQ(seen, (std::set<std::string>{"move", "attack", "die", "attack_air"}));
}

TEST_F(GalleryTest, TouchesPageForwardBackAndBetweenSections) {
  GalleryScene& g = start();
  const std::size_t last = g.pages().size() - 1;
  runner().tap(1200, 384);
  EXPECT_EQ(g.pageIndex(), 1u);
  // From page 1 the first tap goes back to page 0 and the second wraps round to the last page.
  runner().tap(80, 384);
  runner().tap(80, 384);
  EXPECT_EQ(g.pageIndex(), last) << "going back from the first page wraps to the last";
  // A tap in the middle changes section. The last page is a picture, so this one lands on the
  // first skeleton.
  runner().tap(640, 384);
  EXPECT_EQ(g.pages()[g.pageIndex()].kind, gallery::GalleryPage::Kind::Skeleton);
  EXPECT_EQ(g.pageIndex(), 0u);
  runner().tap(640, 384);
  EXPECT_EQ(g.pages()[g.pageIndex()].kind, gallery::GalleryPage::Kind::Picture);
  EXPECT_EQ(g.animationName(), "");
  EXPECT_TRUE(shows(g.pages()[g.pageIndex()].file));
  inNextFrame([this] { runner().director().getEventDispatcher().keyReleased(eng::KeyCode::Back); });
  EXPECT_EQ(g.pageIndex(), 0u) << "the back key jumps to the other section";
}

TEST(GalleryPages, PicturesUnderListsOnlyPicturesAndSurvivesAMissingFolder) {
  enginetest::TempDir dir;
  std::filesystem::create_directories(dir.path() / "maps");
  for (const char* name : {"a.png", "maps/b.jpg", "maps/c.txt", "spine/d.atlas"}) {
    // The folder has to exist before the file, because ofstream does not create folders.
    std::filesystem::create_directories((dir.path() / name).parent_path());
    std::ofstream(dir.path() / name) << "x";
  }
  // Paths come back relative to the folder searched, and the missing folder adds nothing and
  // raises no error.
  EXPECT_EQ(gallery::picturesUnder({dir.path().string(), dir.file("nope")}),
            (std::vector<std::string>{"a.png", "maps/b.jpg"}));
  EXPECT_TRUE(gallery::picturesUnder({dir.file("nope")}).empty());
}

TEST(GalleryPages, AnimationsAreHeldLongEnoughToBeSeen) {
  EXPECT_FLOAT_EQ(GalleryScene::holdSeconds(0), 1.5f);
  EXPECT_FLOAT_EQ(GalleryScene::holdSeconds(0.3f), 1.5f);
  // These inputs fit one second added with a floor of 1.5: 0.3 gives 1.3 and is raised to 1.5,
  // while 1.0 gives 2.0. At 9 the hold is just the length, not 10.
  EXPECT_FLOAT_EQ(GalleryScene::holdSeconds(1.0f), 2.0f);
  EXPECT_FLOAT_EQ(GalleryScene::holdSeconds(5.0f), 6.0f);
  EXPECT_FLOAT_EQ(GalleryScene::holdSeconds(9.0f), 9.0f);
}

}  // namespace
