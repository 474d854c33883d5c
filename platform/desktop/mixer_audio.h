/// @file mixer_audio.h Music and effects through SDL2_mixer. Effects stay loaded per file;
/// pan and gain apply per playing channel. Pitch changes are not supported by the mixer and are
/// ignored (logged once).
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>

#include "eng/audio.h"

namespace eng::desktop {

class MixerAudioDevice : public AudioDevice {
 public:
  /// Opens the sound device (44100 Hz stereo). nullptr when there is none: the caller then
  /// plays in silence.
  static std::unique_ptr<MixerAudioDevice> open();
  ~MixerAudioDevice() override;
  MixerAudioDevice(const MixerAudioDevice&) = delete;
  MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

  void preloadMusic(const std::string& fullPath) override { music(fullPath); }
  void playMusic(const std::string& fullPath, bool loop) override;
  void stopMusic(bool release) override;
  void pauseMusic() override { Mix_PauseMusic(); }
  void resumeMusic() override { Mix_ResumeMusic(); }
  bool isMusicPlaying() const override;
  void preloadEffect(const std::string& fullPath) override { effect(fullPath); }
  int playEffect(const std::string& fullPath, bool loop, float pitch, float pan,
                 float gain) override;
  void stopAllEffects() override { Mix_HaltChannel(-1); }

 private:
  MixerAudioDevice() = default;
  /// Loaded once; nullptr when unreadable (remembered, logged once).
  Mix_Music* music(const std::string& path);
  Mix_Chunk* effect(const std::string& path);

  std::map<std::string, Mix_Music*> music_;
  std::map<std::string, Mix_Chunk*> effects_;
  std::string playing_;  // path of the music last started
  bool pitchNoted_ = false;
};

/// The left and right volumes (0..255) of a pan from -1 (left) to 1 (right); centre is full on
/// both sides.
struct PanVolumes {
  Uint8 left;
  Uint8 right;
};
PanVolumes panVolumes(float pan);

}  // namespace eng::desktop
