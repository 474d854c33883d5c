/// @file audio.h Music and sound effects. The back end's AudioDevice plays full paths; the
/// engine's AudioEngine resolves asset names and forwards. A missing file is logged and skipped.
#pragma once

#include <set>
#include <string>
#include <unordered_map>

namespace eng {

class FileUtils;

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual void preloadMusic(const std::string& fullPath) = 0;
  virtual void playMusic(const std::string& fullPath, bool loop) = 0;
  /// Stops the music; its data stays loaded unless release is true.
  virtual void stopMusic(bool release) = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual bool isMusicPlaying() const = 0;
  virtual void preloadEffect(const std::string& fullPath) = 0;
  /// Returns an id (>= 0) or -1 when it cannot be played.
  virtual int playEffect(const std::string& fullPath, bool loop, float pitch, float pan,
                         float gain) = 0;
  virtual void stopAllEffects() = 0;
};

/// A device that plays nothing.
class NullAudioDevice : public AudioDevice {
 public:
  void preloadMusic(const std::string&) override {}
  void playMusic(const std::string&, bool) override { playing_ = true; }
  void stopMusic(bool) override { playing_ = false; }
  void pauseMusic() override {}
  void resumeMusic() override {}
  bool isMusicPlaying() const override { return playing_; }
  void preloadEffect(const std::string&) override {}
  int playEffect(const std::string&, bool, float, float, float) override { return 0; }
  void stopAllEffects() override {}

 private:
  bool playing_ = false;
};

class AudioEngine {
 public:
  AudioEngine(AudioDevice& device, const FileUtils& files) : device_(&device), files_(&files) {}
  void preloadBackgroundMusic(const std::string& name);
  void playBackgroundMusic(const std::string& name, bool loop);
  void stopBackgroundMusic(bool releaseData = false);
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  bool isBackgroundMusicPlaying() const;
  void preloadEffect(const std::string& name);
  int playEffect(const std::string& name, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                 float gain = 1.0f);
  void stopAllEffects();
  AudioDevice& device() { return *device_; }
  void setDevice(AudioDevice& d) { device_ = &d; }

 private:
  /// The full path of an asset, or "" (logged once per name) when it is missing. Paths found
  /// are remembered and handed out where they are kept: effects are asked for by name many
  /// times a second.
  const std::string& resolve(const std::string& name) const;
  AudioDevice* device_;
  const FileUtils* files_;
  mutable std::set<std::string> reportedMissing_;
  mutable std::unordered_map<std::string, std::string> found_;
};

}  // namespace eng
