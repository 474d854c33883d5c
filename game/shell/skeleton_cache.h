/// @file skeleton_cache.h The process-wide skeleton cache (ControlData::skeleRendererCache):
/// one parsed skeleton per record, shared by every unit node of that kind, and the one rule by
/// which unit, effect and banner nodes are built from it.
#pragma once

#include <memory>
#include <string>

namespace eng {
class SkeletonAnimation;
class SkeletonData;
}  // namespace eng

class SkeletonCache {
 public:
  SkeletonCache() = delete;

  static constexpr int RECORD_HEAL_ALLY = 21;
  static constexpr int RECORD_HEAL_ZOMBIE = 22;
  static constexpr int RECORD_START_GAME = 23;

  /// Record of a soldier kind (k) and of a zombie kind (k + 6); -1 for a kind out of range.
  static int recordOfRobot(int kind);
  static int recordOfZombie(int kind);
  /// The three strings of a record; "" for a record out of range.
  static std::string cacheName(int record);
  static std::string skeletonFile(int record);
  static std::string atlasFile(int record);

  /// Makes sure a record is cached: when the cache already holds a renderer under its name
  /// nothing happens (false); otherwise the files are loaded at scale 1.0 and stored under the
  /// name, an empty pointer when they cannot be read (true; see parseRecordsOnFirstUse).
  static bool cacheRecord(int record);

  /// A new node sharing the cached skeleton data of a record, with the skin set, the slots at
  /// the setup pose, the animation started on track 0 and posed once. Built from an empty or
  /// missing entry it draws nothing (logged once per name).
  static std::shared_ptr<eng::SkeletonAnimation> createNode(int record, const std::string& skin,
                                                            const std::string& animation,
                                                            bool loop);
  /// A soldier of a kind in an animation state (0 move, 1 attack, 2 die, 3 attack_air).
  static std::shared_ptr<eng::SkeletonAnimation> createRobot(int kind, int state, bool loop);
  /// A zombie of a kind in a state (0 move, 1 attack, 2 die, 3 disappear, 4 appear).
  static std::shared_ptr<eng::SkeletonAnimation> createZombie(int kind, int state, bool loop);
  /// The heal effects and the banners (records 21 to 23), skin "default".
  static std::shared_ptr<eng::SkeletonAnimation> createEffect(int record,
                                                              const std::string& animation,
                                                              bool loop);

  /// The data of a skeleton outside the records (the exploding boss, the end-of-battle banners),
  /// read from its files once and then shared by every node and every scene of the process. An
  /// empty pointer when the files cannot be read (remembered too: they are not read again).
  /// Where the two names were found is remembered until the engine's file access or its search
  /// paths change, so asking again costs no look-up on disk.
  static std::shared_ptr<const eng::SkeletonData> sharedData(const std::string& json,
                                                             const std::string& atlas);

  /// Empties the cache and the shared data and forgets what was logged (a fresh process, for
  /// tests).
  static void reset();

  /// Keeps every skeleton parsed from now on for the rest of the process, across reset(): a
  /// process that launches the game for battle after battle (the simulator) reads and parses
  /// each skeleton file once. The parsed data is immutable and the same for every launch that
  /// finds the same files; off by default, since each launch then shares the first one's atlas
  /// pages (fine headless, where nothing is drawn with them after their engine has gone).
  static void keepParsedForProcess(bool keep);
  static bool keepsParsedForProcess();

  /// While on, cacheRecord() only notes a record that is not cached yet, and its files are read
  /// when the first node is built from it: a process that plays one battle and ends (the
  /// simulator) parses only the kinds that battle shows. The nodes and their data are the same
  /// either way; a record whose files cannot be read still gives nodes that draw nothing. Off
  /// by default: the game parses during its loading scene, not in a battle's frames.
  static void parseRecordsOnFirstUse(bool lazy);
  static bool parsesRecordsOnFirstUse();
};
