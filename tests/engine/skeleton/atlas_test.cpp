/*
 * Checks how atlas text becomes pages and regions, and how an atlas is loaded through a file
 * interface. The parsing tests hand text straight to Atlas::parse and compare regions, flattened
 * by fields, with literal lists; the malformed texts are held only to limits on their values. The
 * loading test keeps its files in memory, so nothing touches the disk, and counts the log lines
 * that refused atlases leave.
 */
#include "eng/skeleton/atlas.h"

#include <gtest/gtest.h>

#include <map>

#include "eng/files.h"
#include "skeleton_fixture.h"

namespace {

using eng::Atlas;
using eng::AtlasRegion;

/// Every number of a region, in one list: page, x, y, width, height, original size, offset,
/// rotated.
std::vector<int> fields(const AtlasRegion* r) {
  // A missing region gives an empty list, which never equals a ten-number expectation, so a failed
  // lookup shows as a failed comparison and not as a null dereference.
  if (!r) return {};
  return {r->page,           r->x,       r->y,       r->width,          r->height, r->originalWidth,
          r->originalHeight, r->offsetX, r->offsetY, r->rotated ? 1 : 0};
}

TEST(Atlas, ReadsPageAndRegionsOfTheOlderForm) {
  const auto atlas = Atlas::parse(skeltest::kAtlas, "spine/");
  ASSERT_EQ(atlas->pages().size(), 1u);
  EXPECT_EQ(atlas->pages()[0].file, "spine/parts.png");
  EXPECT_EQ(atlas->pages()[0].width, 256);
  EXPECT_EQ(atlas->pages()[0].height, 128);
  ASSERT_EQ(atlas->regions().size(), 3u);
  EXPECT_EQ(fields(atlas->findRegion("body")),
            (std::vector<int>{0, 0, 0, 40, 50, 40, 50, 0, 0, 0}));
  // Without "orig" the original size is the packed size.
  EXPECT_EQ(fields(atlas->findRegion("hand")),
            (std::vector<int>{0, 100, 10, 10, 20, 10, 20, 0, 0, 1}));
  EXPECT_EQ(atlas->findRegion("missing"), nullptr);
}

TEST(Atlas, ReadsTheNewerFormWithBoundsOffsetsAndSeveralPages) {
  // Mixes \r\n with \n and tabs with spaces. The blank line ends the first page, so b.png opens
  // page 1 and "two" belongs to it.
  const auto atlas = Atlas::parse(
      "a.png\r\nsize:64,32\r\nfilter:Linear,Linear\r\npma:true\r\none\r\n\tbounds:1,2,3,4\r\n"
      "\toffsets:5,6,30,40\r\n\trotate:90\r\n\r\nb.png\nsize: 16, 16\ntwo\n  xy: 7, 8\n"
      "  size: 9, 10\n",
      "spine");
  ASSERT_EQ(atlas->pages().size(), 2u);
  // The folder comes without its slash here and with one in the test above; both must join with
  // exactly one.
  EXPECT_EQ(atlas->pages()[0].file, "spine/a.png");
  EXPECT_EQ(atlas->pages()[1].file, "spine/b.png");
  EXPECT_EQ(atlas->pages()[1].width, 16);
  EXPECT_EQ(fields(atlas->findRegion("one")), (std::vector<int>{0, 1, 2, 3, 4, 30, 40, 5, 6, 1}));
  EXPECT_EQ(fields(atlas->findRegion("two")), (std::vector<int>{1, 7, 8, 9, 10, 9, 10, 0, 0, 0}));
}

TEST(Atlas, HostileTextNeverThrowsAndKeepsSizesSane) {
  const char* texts[] = {
      "",
      "\n\n\n",
      "page.png",
      "page.png\nsize: nonsense\nregion\n  xy: -5, x\n  size: -10, -20\n",
      "page.png\nregion\n  bounds: 99999999999999999999, 1, 2\n  rotate: maybe\n",
      "page.png\n:\n::\nregion\n  : 3\n  size: 1,2,3,4,5,6,7\n",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    const auto atlas = Atlas::parse(text, "");
    ASSERT_NE(atlas, nullptr);
    // A text may give no regions at all; any region it does give must have a usable page index and
    // no negative size.
    for (const AtlasRegion& r : atlas->regions()) {
      EXPECT_GE(r.width, 0);
      EXPECT_GE(r.height, 0);
      EXPECT_LT(r.x, 1 << 21);
      EXPECT_GE(r.page, 0);
      EXPECT_LT(static_cast<std::size_t>(r.page), atlas->pages().size());
    }
  }
}

/// Files held in memory.
class MemoryFiles : public eng::FileUtils {
 public:
  std::map<std::string, std::string> files;
  std::string fullPathForFilename(const std::string& name) const override {
    return files.count(name) ? name : std::string();
  }
  std::string getStringFromFile(const std::string& name) const override {
    const auto it = files.find(name);
    return it == files.end() ? std::string() : it->second;
  }
};

TEST(Atlas, LoadNamesPagesAfterTheAtlasFolderAndRefusesEmptyAtlases) {
  skeltest::LogCatcher logs;
  MemoryFiles files;
  files.files["spine/parts.atlas"] = skeltest::kAtlas;
  // One page but no region, which load has to refuse.
  files.files["spine/empty.atlas"] = "page.png\nsize: 4,4\n";

  const auto atlas = Atlas::load("spine/parts.atlas", files, nullptr);
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->pages()[0].file, "spine/parts.png");
  EXPECT_TRUE(logs.lines.empty());

  EXPECT_EQ(Atlas::load("spine/empty.atlas", files, nullptr), nullptr);
  EXPECT_EQ(Atlas::load("spine/missing.atlas", files, nullptr), nullptr);
  // One line for each refused load.
  EXPECT_EQ(logs.lines.size(), 2u);
}

}  // namespace
