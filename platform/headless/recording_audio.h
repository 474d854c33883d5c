/// @file recording_audio.h An audio device that plays nothing and remembers every call, so tests
/// can check which music and effects the game asked for.
#pragma once

#include <string>
#include <vector>

#include "eng/audio.h"

namespace eng::headless {

struct AudioCall {
  std::string op;    // "preloadMusic", "playMusic", "stopMusic", ... (the method's name)
  std::string path;  // full path as given ("" for calls without one)
  std::string name;  // the path's file name, e.g. "sound_hit.mp3"
  bool loop = false;
  bool release = false;  // stopMusic only
  float pan = 0;
  float gain = 1;
};

class RecordingAudioDevice : public AudioDevice {
 public:
  void preloadMusic(const std::string& fullPath) override;
  void playMusic(const std::string& fullPath, bool loop) override;
  void stopMusic(bool release) override;
  void pauseMusic() override;
  void resumeMusic() override;
  /// True between playMusic and stopMusic, except while paused.
  bool isMusicPlaying() const override { return hasMusic_ && !paused_; }
  void preloadEffect(const std::string& fullPath) override;
  int playEffect(const std::string& fullPath, bool loop, float pitch, float pan,
                 float gain) override;
  void stopAllEffects() override;

  /// The calls so far; past kMaxCalls the older half is forgotten.
  const std::vector<AudioCall>& calls() const { return calls_; }
  static constexpr std::size_t kMaxCalls = 100000;
  void clear() { calls_.clear(); }
  /// How many calls of one kind were made, optionally only for one file name.
  int count(const std::string& op, const std::string& name = "") const;
  /// The music that playMusic last started ("" after stopMusic).
  const std::string& currentMusic() const { return music_; }

 private:
  void add(const std::string& op, const std::string& path, bool loop = false);

  std::vector<AudioCall> calls_;
  std::string music_;
  bool hasMusic_ = false;
  bool paused_ = false;
  int nextEffectId_ = 0;
};

}  // namespace eng::headless
