// The skeletons' binary form: it gives exactly what the JSON gives, is read only for the very
// files it was made from, and a cut or damaged form is refused (and the JSON read instead).
#include "eng/skeleton/skeleton_binary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "eng/content_hash.h"
#include "skeleton_compare.h"
#include "skeleton_files_fixture.h"
#include "skeleton_invariants.h"

namespace {

using eng::SkeletonSources;

// One mesh on one bone, which the shared fixture does not have.
const char* kMesh = R"({
  "bones": [ { "name": "root" } ],
  "slots": [ { "name": "s", "bone": "root", "attachment": "m" } ],
  "skins": { "default": { "s": { "m": {
      "type": "mesh", "path": "body", "color": "80ff00ff",
      "vertices": [ 0, 0, 10, 0, 10, 10, 0, 10 ], "uvs": [ 0, 0, 1, 0, 1, 1, 0, 1 ],
      "triangles": [ 0, 1, 2, 2, 3, 0 ] } } } },
  "animations": { "spin": { "bones": { "root": {
      "rotate": [ { "time": 0.25, "value": 0 }, { "time": 0, "value": 30 } ] } } } }
})";

// Hash of the JSON, hash of the atlas, scale. The hashes are made-up numbers, since the tests in
// memory only need the same values on both sides; the loader tests below compute real ones.
const SkeletonSources kSources{0x1234, 0x5678, 1.0f};

// Parses the JSON and encodes the result. The scale argument replaces the one in sources, so the
// stamp always agrees with the scale the data was parsed at. JSON that gives no data gives an
// empty form.
std::string formOf(const char* json, float scale, const std::shared_ptr<eng::Atlas>& atlas,
                   SkeletonSources sources = kSources) {
  const auto data = eng::SkeletonData::parse(json, atlas, scale);
  sources.scale = scale;
  return data ? eng::encodeSkeletonBinary(*data, sources) : std::string();
}

TEST(SkeletonBinary, GivesWhatTheJsonGaveFieldForField) {
  const auto atlas = skeltest::texturedAtlas();
  for (const char* json : {skeltest::kSkeleton, kMesh}) {
    for (float scale : {1.0f, 2.0f}) {
      SCOPED_TRACE(scale);
      const auto fromJson = eng::SkeletonData::parse(json, atlas, scale);
      ASSERT_NE(fromJson, nullptr);
      SkeletonSources sources = kSources;
      sources.scale = scale;
      // Decoding gets the very atlas object the JSON was parsed with, because the comparison
      // checks the atlas and its regions by identity.
      const auto fromForm = eng::decodeSkeletonBinary(eng::encodeSkeletonBinary(*fromJson, sources),
                                                      sources, atlas, "");
      ASSERT_NE(fromForm, nullptr);
      skeltest::expectSameSkeleton(*fromJson, *fromForm);
    }
  }
}

TEST(SkeletonBinary, IsReadOnlyForTheSourcesItWasMadeFrom) {
  const auto atlas = skeltest::texturedAtlas();
  const std::string form = formOf(skeltest::kSkeleton, 1.0f, atlas);
  SkeletonSources named;
  // The stamp can be read from the form alone, without an atlas.
  ASSERT_TRUE(eng::readSkeletonBinarySources(form, named));
  EXPECT_EQ(named, kSources);
  // Each row changes one part of the stamp and keeps the other two, so a part left out of the
  // check fails under its own name.
  const std::pair<const char*, SkeletonSources> others[] = {
      {"another JSON", {0x1235, 0x5678, 1.0f}},
      {"another atlas", {0x1234, 0x5679, 1.0f}},
      {"another scale", {0x1234, 0x5678, 0.5f}},
  };
  for (const auto& [what, sources] : others) {
    EXPECT_EQ(eng::decodeSkeletonBinary(form, sources, atlas, ""), nullptr) << what;
  }
  // The matching stamp still decodes, so the refusals above are not those of a form that can never
  // be read.
  EXPECT_NE(eng::decodeSkeletonBinary(form, kSources, atlas, ""), nullptr);
}

TEST(SkeletonBinary, ACutFormIsRefusedAndNoDamagedByteMakesUnsoundData) {
  const auto atlas = skeltest::texturedAtlas();
  for (const char* json : {skeltest::kSkeleton, kMesh}) {
    const std::string form = formOf(json, 1.0f, atlas);
    for (std::size_t n = 0; n < form.size(); ++n) {
      EXPECT_EQ(eng::decodeSkeletonBinary(form.substr(0, n), kSources, atlas, ""), nullptr) << n;
    }
    // One byte too many is refused as well: a form has to end exactly where its data ends.
    EXPECT_EQ(eng::decodeSkeletonBinary(form + '\0', kSources, atlas, ""), nullptr);
    // Counts, indices, lengths and numbers damaged every way one byte can: refused, or sound.
    for (std::size_t at = 0; at < form.size(); ++at) {
      // These flip the lowest bit, the highest bit and all eight: a byte of 3 becomes 2, 131 and
      // 252.
      for (int flip : {0x01, 0x80, 0xff}) {
        std::string damaged = form;
        damaged[at] = static_cast<char>(damaged[at] ^ flip);
        SkeletonSources sources;
        // Decoding uses the stamp read from the damaged form itself. With kSources, damage inside
        // the stamp would only ever show as a mismatch and the data behind it would not be
        // reached.
        if (!eng::readSkeletonBinarySources(damaged, sources)) continue;
        const auto data = eng::decodeSkeletonBinary(damaged, sources, atlas, "");
        if (data) {
          // A changed number may well decode to another skeleton; what is asked is only that the
          // result holds together.
          EXPECT_EQ(skeltest::unsoundPart(*data), "") << "byte " << at << " ^ " << flip;
        }
      }
    }
  }
}

TEST(ContentHash, NoticesAnyOneByteAndTheLength) {
  const std::string text = "{ \"bones\": [ { \"name\": \"root\" } ] }\n";
  const std::uint64_t h = eng::contentHash(text);
  for (std::size_t at = 0; at < text.size(); ++at) {
    std::string edited = text;
    // Adding 1 changes any byte, even one that wraps round, so every edit is a real one.
    edited[at] = static_cast<char>(edited[at] + 1);
    EXPECT_NE(eng::contentHash(edited), h) << at;
  }
  // A hash that filled up its input with zeros and left out the length could miss this added zero
  // byte.
  EXPECT_NE(eng::contentHash(text + '\0'), h);
  EXPECT_NE(eng::contentHash(text.substr(0, text.size() - 1)), h);
}

// The loader over real files: spine/parts.json and its atlas, and a binary form beside them.
class SkeletonBinaryLoad : public skeltest::SkeletonFiles {
 public:  // the cases of a table change the files through these
  /// A form of the mesh skeleton that claims the files on disk now: read, it shows one bone
  /// where the JSON has three, so a test can tell which of the two was read.
  void writeClaimingForm() {
    // Real hashes stamped on another skeleton's content: the stamp matches the files, and only the
    // bone count gives the form away.
    const SkeletonSources onDisk{eng::contentHash(skeltest::kSkeleton),
                                 eng::contentHash(skeltest::kAtlas), 1.0f};
    write("spine/parts.skb", formOf(kMesh, 1.0f, skeltest::texturedAtlas(), onDisk));
  }
  std::filesystem::path form() const { return assets_ / "spine/parts.skb"; }
  // Runs the whole loader: 1 means the form was read, 3 the JSON, and 0 that loading failed.
  static std::size_t bonesLoaded(float scale = 1.0f) {
    const auto data = eng::SkeletonData::load("spine/parts.json", "spine/parts.atlas", scale);
    return data ? data->bones().size() : 0;
  }
};

TEST_F(SkeletonBinaryLoad, TheFormIsReadInPlaceOfTheJsonWhileBothFilesMatchIt) {
  EXPECT_EQ(eng::skeletonBinaryName("spine/parts.json"), "spine/parts.skb");
  writeClaimingForm();
  EXPECT_EQ(bonesLoaded(), 1u);
  const auto data = eng::SkeletonData::load("spine/parts.json", "spine/parts.atlas", 1.0f);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->sourceName(), "spine/parts.json");
  // Its attachments are resolved against the atlas loaded now, pictures and all.
  const eng::AttachmentData* mesh = data->defaultSkin()->find(0, "m");
  ASSERT_NE(mesh, nullptr);
  // A comparison of pointers: the region must be the one inside the atlas just loaded, not one
  // from the atlas the form was encoded with.
  EXPECT_EQ(mesh->region, data->atlas()->findRegion("body"));
  EXPECT_NE(engine().textures().getTextureForKey(data->atlas()->pages()[0].file), nullptr);
}

TEST_F(SkeletonBinaryLoad, AnyOtherFormOrChangedFileFallsBackToTheJsonInSilence) {
  // Each change spoils one thing after a matching form is in place. A single added space or
  // newline is enough, as the files are compared by hash and not by meaning.
  const std::pair<const char*, std::function<void(SkeletonBinaryLoad&)>> cases[] = {
      {"no form", [](SkeletonBinaryLoad& t) { std::filesystem::remove(t.form()); }},
      {"JSON edited",
       [](SkeletonBinaryLoad& t) {
         t.write("spine/parts.json", std::string(skeltest::kSkeleton) + " ");
       }},
      {"atlas edited",
       [](SkeletonBinaryLoad& t) {
         t.write("spine/parts.atlas", std::string(skeltest::kAtlas) + "\n");
       }},
      {"form cut", [](SkeletonBinaryLoad& t) { std::filesystem::resize_file(t.form(), 40); }},
      {"form empty", [](SkeletonBinaryLoad& t) { t.write("spine/parts.skb", ""); }},
      {"form is a folder",
       [](SkeletonBinaryLoad& t) {
         // The file has to go first, since a folder cannot be created where a file stands.
         std::filesystem::remove(t.form());
         std::filesystem::create_directories(t.form());
       }},
  };
  for (const auto& [what, change] : cases) {
    SCOPED_TRACE(what);
    write("spine/parts.json", skeltest::kSkeleton);
    write("spine/parts.atlas", skeltest::kAtlas);
    // Clears whatever the case before left here, be it a file, a folder or nothing; a form could
    // not be written over a folder.
    std::filesystem::remove_all(assets_ / "spine/parts.skb");
    writeClaimingForm();
    change(*this);
    skeltest::LogCatcher logs;
    EXPECT_EQ(bonesLoaded(), 3u);
    EXPECT_EQ(logs.lines, std::vector<std::string>{});
  }
  // Another scale is another parse.
  std::filesystem::remove_all(assets_ / "spine/parts.skb");
  write("spine/parts.json", skeltest::kSkeleton);
  write("spine/parts.atlas", skeltest::kAtlas);
  writeClaimingForm();
  // Both files match the form again, so the scale alone, 2 against the stamped 1, keeps it from
  // being read.
  EXPECT_EQ(bonesLoaded(2.0f), 3u);
}

TEST_F(SkeletonBinaryLoad, WithoutItsJsonAFormIsNotRead) {
  writeClaimingForm();
  std::filesystem::remove(assets_ / "spine/parts.json");
  skeltest::LogCatcher logs;
  // The form is intact and would match, but it only stands in for a JSON that exists; the load
  // fails with one log line.
  EXPECT_EQ(bonesLoaded(), 0u);
  EXPECT_EQ(logs.lines.size(), 1u);
}

}  // namespace
