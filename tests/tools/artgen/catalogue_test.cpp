// The picture table covers every file the game loads by name, with sizes that fit the
// game's layout, and the generated asset folder holds exactly those pictures.
#include "artgen/catalogue.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "artgen/image_io.h"

namespace {

// The pictures the game opens, with every number its formatted names can take.
std::vector<std::string> namesTheGameLoads() {
  // Names without a running number are written out here; the numbered families are appended below.
  // The list is kept by hand, so a picture added to the catalogue has to be added here as well, or
  // the comparison of the two sets fails.
  std::vector<std::string> names = {"bgd.jpg",
                                    "br.png",
                                    "bu.jpg",
                                    "hp.jpg",
                                    "i.png",
                                    "map.jpg",
                                    "sp.jpg",
                                    "buycard/bc01.png",
                                    "buycard/bc02.png",
                                    "buycard/tbc.png",
                                    "buycard/tp.png",
                                    "maps/add_money00.png",
                                    "maps/addmoney01.png",
                                    "maps/bfc.png",
                                    "maps/bmd.png",
                                    "maps/button_back.png",
                                    "maps/button_play01.png",
                                    "maps/button_play02.png",
                                    "maps/button_upgrade.png",
                                    "maps/curso.png",
                                    "maps/effect_scan.png",
                                    "maps/els.png",
                                    "maps/header.png",
                                    "maps/ic_daily_reward.png",
                                    "maps/ics.png",
                                    "maps/ils.png",
                                    "maps/tab_icon_boss.png",
                                    "maps/tab_level.png",
                                    "play/auto_off.png",
                                    "play/auto_on.png",
                                    "play/battery_bar.png",
                                    "play/bbb.png",
                                    "play/bs.png",
                                    "play/ei.png",
                                    "play/icon_battery.png",
                                    "play/icon_money.png",
                                    "play/ig1.png",
                                    "play/ig2.png",
                                    "play/isl.png",
                                    "play/money_bar.png",
                                    "play/pop_up.png",
                                    "play/pop_up_eff.png",
                                    "play/rh.png",
                                    "play/rhb.png",
                                    "play/speed_off.png",
                                    "play/speed_on.png",
                                    "play/tab_amount.png",
                                    "play/text_md.png",
                                    "play/tsf.png",
                                    "play/zh.png",
                                    "play/zhb.png",
                                    "rate/button_cancel.png",
                                    "rate/button_rate.png",
                                    "rate/popup_rate.png",
                                    "reward/button_bonus.png",
                                    "reward/button_claim.png",
                                    "reward/iconfirstreward.png",
                                    "reward/iconnormalreward.png",
                                    "reward/tab_reward.png",
                                    "reward/text_first_clear_bonus.png",
                                    "set/button_cancel.png",
                                    "set/button_download.png",
                                    "set/button_exit.png",
                                    "set/button_rate.png",
                                    "set/button_replay.png",
                                    "set/effect_button.png",
                                    "set/sa0.png",
                                    "set/sa1.png",
                                    "upgrade/bu0.png",
                                    "upgrade/bu1.png",
                                    "upgrade/bu3.png",
                                    "upgrade/ica.png",
                                    "upgrade/ice.png",
                                    "upgrade/ich.png",
                                    "upgrade/ichp.png",
                                    "upgrade/nb0.png",
                                    "upgrade/nb1.png",
                                    "upgrade/tab_character.png"};
  // Appends stem0.png up to stem(count - 1).png: family("bl_", 4) gives bl_0.png to bl_3.png. A
  // plain name with the same stem, such as buycard/tp.png or maps/ils.png, is a separate picture
  // and stands in the list above.
  auto family = [&](const std::string& stem, int count) {
    for (int i = 0; i < count; ++i) names.push_back(stem + std::to_string(i) + ".png");
  };
  family("bl_", 4);         // splash frames 0..3
  family("play/ic", 5);     // purchase buttons of kinds 0..4
  family("buycard/tp", 4);  // coin packs 0..3
  family("maps/ils", 9);    // boss portrait of map pages 0..8
  family("maps/ic", 3);     // level icon: played, current, locked
  family("maps/ibc", 3);    // the same for the boss slot
  return names;
}

TEST(Catalogue, HoldsEveryPictureTheGameLoadsAndNothingElse) {
  std::set<std::string> wanted;
  for (const auto& n : namesTheGameLoads()) wanted.insert(n);
  std::set<std::string> have;
  for (const auto& p : artgen::catalogue()) {
    // A set would swallow a second entry of the same name, so the result of insert is checked to
    // report it.
    EXPECT_TRUE(have.insert(p.name).second) << "listed twice: " << p.name;
    // With start position 0, rfind can match only at the beginning, so this is a prefix test: it
    // gives 0 for a name under spine/ and npos for other names.
    EXPECT_NE(p.name.rfind("spine/", 0), 0u) << "atlas pages come with the skeletons";
  }
  // Equality works both ways: a wanted picture that is not in the catalogue fails, and so does a
  // catalogue entry that is not wanted.
  EXPECT_EQ(have, wanted);
}

// Every picture name written in the game's sources, as the name of one member for families
// whose number the code fills in ("bl_%d.png", "play/ic" + std::to_string(k) + ".png").
std::set<std::string> namesInGameSources() {
  // Group 1 is the name without its quotes. The % is allowed so that format strings match too, and
  // at least one character must come before the dot, so a bare ".png" is not taken for a name.
  static const std::regex literal(R"re("([A-Za-z0-9_/%]+\.(png|jpg))")re");
  // Group 1 is the stem and group 2 the extension with its dot. The spaces around each + may
  // include line breaks, so an expression wrapped over two lines still matches.
  static const std::regex joined(
      R"re("([A-Za-z0-9_/]+)"\s*\+\s*std::to_string\([^)]*\)\s*\+\s*"(\.png|\.jpg)")re");
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(
           std::filesystem::path(TV_SOURCE_DIR) / "game")) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::ifstream in(entry.path());
    // The whole file is read into one string because a joined name can run over a line end. The
    // extra parentheses round the first iterator keep this from being parsed as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (std::sregex_iterator m(text.begin(), text.end(), literal), end; m != end; ++m) {
      std::string name = (*m)[1];
      // Number 0 stands for the family: "bl_%d.png" becomes bl_0.png, a name that findPicture can
      // look up.
      if (const auto at = name.find("%d"); at != std::string::npos) name.replace(at, 2, "0");
      names.insert(name);
    }
    for (std::sregex_iterator m(text.begin(), text.end(), joined), end; m != end; ++m) {
      // The same for joined names: "play/ic" and ".png" become play/ic0.png.
      names.insert(std::string((*m)[1]) + "0" + std::string((*m)[2]));
    }
  }
  return names;
}

TEST(Catalogue, DrawsEveryPictureNamedInTheGameSources) {
  const std::set<std::string> names = namesInGameSources();
  // With nothing scanned, the loop below would have nothing to check and the test would pass, so a
  // name known to be in the sources must turn up first.
  ASSERT_TRUE(names.count("sp.jpg")) << "the scan of " << TV_SOURCE_DIR << "/game found nothing";
  EXPECT_TRUE(names.count("play/ic0.png")) << "the scan misses names joined with a number";
  for (const auto& name : names) {
    if (name.rfind("spine/", 0) == 0) continue;  // atlas pages come with the skeletons
    // For a family only member 0 is looked up here; how many members it has is checked by the
    // comparison with namesTheGameLoads.
    EXPECT_NE(artgen::findPicture(name), nullptr) << name << " is used by the game but not drawn";
  }
}

TEST(Catalogue, SizesFitTheDesignSpace) {
  for (const auto& p : artgen::catalogue()) {
    EXPECT_GT(p.width, 0) << p.name;
    EXPECT_GT(p.height, 0) << p.name;
    EXPECT_LE(p.width, 1280) << p.name;
    EXPECT_LE(p.height, 768) << p.name;
    // An entry needs a drawing function as well as a size, since the picture is made by calling
    // it.
    ASSERT_NE(p.draw, nullptr) << p.name;
  }
}

TEST(Catalogue, BackgroundsMatchHowTheGameScalesThem) {
  // Shown at scale 2 they must fill 1280 x 768; the loading picture is stretched to the window.
  const struct {
    const char* name;
    int w, h;
  } cases[] = {{"sp.jpg", 640, 384},
               {"bgd.jpg", 640, 384},
               {"map.jpg", 640, 384},
               {"bu.jpg", 640, 384},
               {"hp.jpg", 1280, 768}};
  for (const auto& c : cases) {
    const artgen::Picture* p = artgen::findPicture(c.name);
    // Stops the test before p is dereferenced below.
    ASSERT_NE(p, nullptr) << c.name;
    EXPECT_EQ(p->width, c.w) << c.name;
    EXPECT_EQ(p->height, c.h) << c.name;
  }
}

TEST(Catalogue, GeneratedFolderHasEveryPictureDecodableAtItsSize) {
  const std::filesystem::path dir = TV_ASSET_DIR;
  // The assets are a build product, so a tree without them skips the test. sp.jpg stands for the
  // whole folder: once it is there, every other picture must be there too.
  if (!std::filesystem::exists(dir / "sp.jpg")) GTEST_SKIP() << "no generated assets in " << dir;
  for (const auto& p : artgen::catalogue()) {
    const auto path = (dir / p.name).string();
    // The surface belongs to the caller, so it is destroyed below once its size has been compared.
    cairo_surface_t* image = artgen::readPicture(path);
    ASSERT_NE(image, nullptr) << "missing or undecodable: " << path;
    EXPECT_EQ(cairo_image_surface_get_width(image), p.width) << p.name;
    EXPECT_EQ(cairo_image_surface_get_height(image), p.height) << p.name;
    cairo_surface_destroy(image);
    // The length is tested first because size() - 4 would wrap round for a shorter name and
    // compare would throw. For "sp.jpg" the comparison starts at position 2.
    if (p.name.size() > 4 && p.name.compare(p.name.size() - 4, 4, ".jpg") == 0) {
      std::ifstream in(path, std::ios::binary);
      // Zeroed, so a file shorter than three bytes fails the check below and no uninitialised
      // bytes are compared.
      unsigned char soi[3] = {};
      in.read(reinterpret_cast<char*>(soi), 3);
      // A JPEG starts with the marker FF D8, and the next marker begins with FF. PNG data under a
      // .jpg name starts with 89 and fails here.
      EXPECT_TRUE(soi[0] == 0xFF && soi[1] == 0xD8 && soi[2] == 0xFF)
          << p.name << " is loaded as a JPEG and must be one";
    }
  }
}

}  // namespace
