/// @file skeleton_cache.cpp Filling the skeleton cache and building nodes from it.
#include "shell/skeleton_cache.h"

#include <map>
#include <set>

#include "eng/engine.h"
#include "eng/files.h"
#include "eng/log.h"
#include "eng/skeleton/skeleton_animation.h"
#include "shell/control_data.h"

namespace {

std::set<std::string>& reportedEmpty() {
  static std::set<std::string> names;
  return names;
}

std::string recordField(int record, int field) {
  if (record < 0 || record >= ControlData::NUM_SPINE_RECORD) return {};
  return ControlData::arrFileSpineRender[static_cast<std::size_t>(record * 3 + field)];
}

struct Kept {
  bool on = false;
  /// Parsed skeletons by the full paths of their two files ("" when they could not be read).
  std::map<std::string, std::shared_ptr<const eng::SkeletonData>> byFiles;
};

Kept& kept() {
  static Kept k;
  return k;
}

/// A renderer of a record's files: parsed now, or taken from what the process kept.
std::shared_ptr<eng::SkeletonRenderer> rendererOf(const std::string& json,
                                                  const std::string& atlas) {
  if (!kept().on || !eng::Engine::current()) {
    return eng::SkeletonRenderer::createWithFile(json, atlas, 1.0f);
  }
  const eng::FileUtils& files = eng::Engine::get().files();
  const std::string key = files.fullPathForFilename(json) + "\n" + files.fullPathForFilename(atlas);
  auto it = kept().byFiles.find(key);
  if (it == kept().byFiles.end()) {
    auto renderer = eng::SkeletonRenderer::createWithFile(json, atlas, 1.0f);
    std::shared_ptr<const eng::SkeletonData> data =
        renderer && renderer->isValid() ? renderer->getSkeletonData() : nullptr;
    it = kept().byFiles.emplace(key, std::move(data)).first;
    return renderer;
  }
  return it->second ? eng::SkeletonRenderer::createWithData(it->second) : nullptr;
}

std::shared_ptr<const eng::SkeletonData> cachedData(const std::string& name) {
  const auto it = ControlData::skeleRendererCache.find(name);
  if (it == ControlData::skeleRendererCache.end() || !it->second) return nullptr;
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
  auto renderer = rendererOf(skeletonFile(record), atlasFile(record));
  if (renderer && !renderer->isValid()) renderer.reset();
  cache[name] = std::move(renderer);
  return true;
}

std::shared_ptr<eng::SkeletonAnimation> SkeletonCache::createNode(int record,
                                                                  const std::string& skin,
                                                                  const std::string& animation,
                                                                  bool loop) {
  const std::string name = cacheName(record);
  auto data = cachedData(name);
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

void SkeletonCache::reset() {
  ControlData::skeleRendererCache.clear();
  reportedEmpty().clear();
}
