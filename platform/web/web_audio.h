/// @file web_audio.h The browser's sound device: Web Audio, MP3 decoded by the browser, music
/// looped sample for sample (see js/web_audio.js).
#pragma once

#include "eng/audio.h"

namespace eng::web {

class WebAudioDevice : public AudioDevice {
 public:
  void preloadMusic(const std::string& fullPath) override;
  void playMusic(const std::string& fullPath, bool loop) override;
  void stopMusic(bool release) override;
  void pauseMusic() override;
  void resumeMusic() override;
  bool isMusicPlaying() const override;
  void preloadEffect(const std::string& fullPath) override;
  int playEffect(const std::string& fullPath, bool loop, float pitch, float pan,
                 float gain) override;
  void stopAllEffects() override;
};

}  // namespace eng::web
