/// @file skeleton_cache.cpp Filling the skeleton cache and building nodes from it.
#include "shell/skeleton_cache.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "eng/engine.h"
#include "eng/files.h"
#include "eng/log.h"
#include "eng/skeleton/skeleton_animation.h"
#include "eng/skeleton/skeleton_binary.h"
#include "shell/control_data.h"
#include "shell/skeleton_sources.h"

namespace {

std::set<std::string>& reportedEmpty() {
  static std::set<std::string> names;
  return names;
}

std::string recordField(int record, int field) {
  if (record < 0 || record >= ControlData::NUM_SPINE_RECORD) return {};
  return ControlData::arrFileSpineRender[static_cast<std::size_t>(record * 3 + field)];
}

/// Parsed skeletons by the full paths of their two files (empty when they could not be read).
using ByFiles = std::map<std::string, std::shared_ptr<const eng::SkeletonData>>;

struct Kept {
  bool on = false;
  bool lazy = false;  // records parsed when a node first needs them
  ByFiles byFiles;    // kept across reset() while on
};

Kept& kept() {
  static Kept k;
  return k;
}

/// The skeletons outside the records, shared by every scene until reset().
ByFiles& shared() {
  static ByFiles m;
  return m;
}

/// The atlases read since reset(), by name: the records share a few atlases between them
/// (ten zombies one), each read and parsed once.
std::map<std::string, std::shared_ptr<eng::Atlas>>& atlases() {
  static std::map<std::string, std::shared_ptr<eng::Atlas>> m;
  return m;
}

/// The binary form beside a JSON file the build recorded, when the file is as recorded: its
/// text is then neither read nor hashed. nullptr when that cannot be told, or the form was made
/// from other files.
std::shared_ptr<const eng::SkeletonData> fromRecordedBinary(
    const eng::FileUtils& files, const std::string& json, const std::string& jsonPath,
    const std::shared_ptr<eng::Atlas>& atlas) {
  if (!atlas) return nullptr;
  const std::optional<std::uint64_t> hash = shell::recordedJsonHash(jsonPath, json);
  if (!hash) return nullptr;
  const std::string binary = files.getStringFromFile(eng::skeletonBinaryName(json));
  if (binary.empty()) return nullptr;
  return eng::decodeSkeletonBinary(binary, {*hash, atlas->textHash(), 1.0f}, atlas, json);
}

/// A skeleton's data read from its files; jsonPath is where the JSON file was found, when the
/// caller has looked it up already.
std::shared_ptr<const eng::SkeletonData> load(const std::string& json, const std::string& atlas,
                                              const std::string* jsonPath = nullptr) {
  eng::Engine* engine = eng::Engine::current();
  if (!engine) return eng::SkeletonData::load(json, atlas, 1.0f);  // says why
  auto it = atlases().find(atlas);
  if (it == atlases().end()) {
    it = atlases()
             .emplace(atlas, eng::Atlas::load(atlas, engine->files(), &engine->textures()))
             .first;
  }
  const eng::FileUtils& files = engine->files();
  const std::string path = jsonPath ? *jsonPath : files.fullPathForFilename(json);
  if (auto data = fromRecordedBinary(files, json, path, it->second)) return data;
  return eng::SkeletonData::load(json, it->second, 1.0f);
}

/// The full paths that pairs of skeleton and atlas names were found at, for as long as the
/// files are looked up the same way: the same file access with the same search paths. Finding a
/// name on disk takes a system call per search path, and effects ask for their skeleton every
/// time one is shown.
class ResolvedNames {
 public:
  const std::string& keyOf(const eng::FileUtils& files, const std::string& json,
                           const std::string& atlas) {
    if (&files != files_ || files.getSearchPaths() != searchPaths_) {
      clear();
      files_ = &files;
      searchPaths_ = files.getSearchPaths();
    }
    auto it = keys_.find({json, atlas});
    if (it == keys_.end()) {
      std::string key = pathOf(files, json) + "\n" + pathOf(files, atlas);
      it = keys_.emplace(std::make_pair(json, atlas), std::move(key)).first;
    }
    return it->second;
  }
  /// Where a name was found; several skeletons share an atlas, so each name is looked up once.
  /// Valid for the file access and search paths of the last keyOf().
  const std::string& pathOf(const eng::FileUtils& files, const std::string& name) {
    auto it = paths_.find(name);
    if (it == paths_.end()) it = paths_.emplace(name, files.fullPathForFilename(name)).first;
    return it->second;
  }
  void clear() {
    keys_.clear();
    paths_.clear();
    files_ = nullptr;
    searchPaths_.clear();
  }

 private:
  const eng::FileUtils* files_ = nullptr;
  std::vector<std::string> searchPaths_;
  std::map<std::string, std::string> paths_;
  std::map<std::pair<std::string, std::string>, std::string> keys_;
};

ResolvedNames& resolved() {
  static ResolvedNames names;
  return names;
}

/// A skeleton's data: taken from what the process kept, else parsed now and stored in store
/// (when given) or kept for the process (when on).
std::shared_ptr<const eng::SkeletonData> dataOf(const std::string& json, const std::string& atlas,
                                                ByFiles* store) {
  if (kept().on) store = &kept().byFiles;
  if (!store || !eng::Engine::current()) return load(json, atlas);
  const eng::FileUtils& files = eng::Engine::get().files();
  const std::string& key = resolved().keyOf(files, json, atlas);
  auto it = store->find(key);
  if (it == store->end()) {
    it = store->emplace(key, load(json, atlas, &resolved().pathOf(files, json))).first;
  }
  return it->second;
}

/// A renderer of a record's files (the cache itself then holds it for the process).
std::shared_ptr<eng::SkeletonRenderer> rendererOf(const std::string& json,
                                                  const std::string& atlas) {
  auto data = dataOf(json, atlas, nullptr);
  return data ? eng::SkeletonRenderer::createWithData(std::move(data)) : nullptr;
}

/// Records asked for while parsing waits for first use, not parsed yet.
std::set<int>& pending() {
  static std::set<int> records;
  return records;
}

/// Parses a record's files and stores the renderer under its name (empty when unreadable).
void parseRecord(int record) {
  auto renderer = rendererOf(SkeletonCache::skeletonFile(record), SkeletonCache::atlasFile(record));
  if (renderer && !renderer->isValid()) renderer.reset();
  ControlData::skeleRendererCache[SkeletonCache::cacheName(record)] = std::move(renderer);
}

std::shared_ptr<const eng::SkeletonData> cachedData(int record, const std::string& name) {
  auto& cache = ControlData::skeleRendererCache;
  auto it = cache.find(name);
  if (it == cache.end() && pending().erase(record) > 0) {
    parseRecord(record);
    it = cache.find(name);
  }
  if (it == cache.end() || !it->second) return nullptr;
  return it->second->getSkeletonData();
}

}  // namespace

int SkeletonCache::recordOfRobot(int kind) {
  return kind >= 0 && kind < ControlData::NUM_ROBOT ? kind : -1;
}

int SkeletonCache::recordOfZombie(int kind) {
  return kind >= 0 && kind < ControlData::NUM_ZOMBIE ? kind + ControlData::NUM_ROBOT : -1;
}

std::string SkeletonCache::cacheName(int record) {
  return recordField(record, 0);
}
std::string SkeletonCache::skeletonFile(int record) {
  return recordField(record, 1);
}
std::string SkeletonCache::atlasFile(int record) {
  return recordField(record, 2);
}

bool SkeletonCache::cacheRecord(int record) {
  const std::string name = cacheName(record);
  if (name.empty()) return false;
  auto& cache = ControlData::skeleRendererCache;
  const auto it = cache.find(name);
  if (it != cache.end() && it->second) return false;
  if (kept().lazy && it == cache.end()) {
    pending().insert(record);
  } else {
    parseRecord(record);
  }
  return true;
}

std::shared_ptr<eng::SkeletonAnimation> SkeletonCache::createNode(int record,
                                                                  const std::string& skin,
                                                                  const std::string& animation,
                                                                  bool loop) {
  const std::string name = cacheName(record);
  auto data = cachedData(record, name);
  auto node = eng::SkeletonAnimation::createWithData(data);
  if (!data) {
    if (reportedEmpty().insert(name).second) {
      eng::logf("skeleton", "no cached skeleton for record %d \"%s\"", record, name.c_str());
    }
    return node;
  }
  node->setSkin(skin);
  node->setSlotsToSetupPose();
  node->setAnimation(0, animation, loop);
  node->update(0);
  return node;
}

std::shared_ptr<eng::SkeletonAnimation> SkeletonCache::createRobot(int kind, int state, bool loop) {
  const int record = recordOfRobot(kind);
  if (record < 0 || state < 0 || state >= 4) return createNode(-1, "", "", loop);
  const auto k = static_cast<std::size_t>(kind);
  return createNode(record, ControlData::arrRobotSkin[k],
                    ControlData::arrRobotAnimation[k * 4 + static_cast<std::size_t>(state)], loop);
}

std::shared_ptr<eng::SkeletonAnimation> SkeletonCache::createZombie(int kind, int state,
                                                                    bool loop) {
  const int record = recordOfZombie(kind);
  if (record < 0 || state < 0 || state >= 5) return createNode(-1, "", "", loop);
  const auto k = static_cast<std::size_t>(kind);
  return createNode(record, "default",
                    ControlData::arrZombieAnimation[k * 5 + static_cast<std::size_t>(state)], loop);
}

std::shared_ptr<eng::SkeletonAnimation> SkeletonCache::createEffect(int record,
                                                                    const std::string& animation,
                                                                    bool loop) {
  return createNode(record, "default", animation, loop);
}

void SkeletonCache::keepParsedForProcess(bool keep) {
  kept().on = keep;
  if (!keep) kept().byFiles.clear();
}

bool SkeletonCache::keepsParsedForProcess() {
  return kept().on;
}

void SkeletonCache::parseRecordsOnFirstUse(bool lazy) {
  kept().lazy = lazy;
}

bool SkeletonCache::parsesRecordsOnFirstUse() {
  return kept().lazy;
}

std::shared_ptr<const eng::SkeletonData> SkeletonCache::sharedData(const std::string& json,
                                                                   const std::string& atlas) {
  return dataOf(json, atlas, &shared());
}

void SkeletonCache::reset() {
  ControlData::skeleRendererCache.clear();
  shared().clear();
  atlases().clear();
  reportedEmpty().clear();
  pending().clear();
  resolved().clear();
  shell::forgetSkeletonSources();
}
