/// @file web_audio.cpp
#include "web/web_audio.h"

#include "web/page.h"

namespace eng::web {

// Hands each call of the audio interface straight to a tv_audio function of the page. The class
// has no fields, so what is loaded or playing is known only on the page's side, and isMusicPlaying
// asks there each time.
void WebAudioDevice::preloadMusic(const std::string& fullPath) {
  tv_audio_preload(fullPath.c_str());
}
void WebAudioDevice::playMusic(const std::string& fullPath, bool loop) {
  tv_audio_play_music(fullPath.c_str(), loop ? 1 : 0);
}
void WebAudioDevice::stopMusic(bool release) {
  tv_audio_stop_music(release ? 1 : 0);
}
void WebAudioDevice::pauseMusic() {
  tv_audio_pause_music();
}
void WebAudioDevice::resumeMusic() {
  tv_audio_resume_music();
}
bool WebAudioDevice::isMusicPlaying() const {
  return tv_audio_music_playing() != 0;
}
void WebAudioDevice::preloadEffect(const std::string& fullPath) {
  tv_audio_preload(fullPath.c_str());
}
// Pitch, pan and gain go through unclamped, and the page's int comes back unchanged.
int WebAudioDevice::playEffect(const std::string& fullPath, bool loop, float pitch, float pan,
                               float gain) {
  return tv_audio_play_effect(fullPath.c_str(), loop ? 1 : 0, pitch, pan, gain);
}
void WebAudioDevice::stopAllEffects() {
  tv_audio_stop_effects();
}

}  // namespace eng::web
