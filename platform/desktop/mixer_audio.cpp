/// @file mixer_audio.cpp
#include "desktop/mixer_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "eng/log.h"

namespace eng::desktop {
namespace {

// Opens SDL2_mixer's device and plays one music track beside up to 32 overlapping effects. Two
// caches keyed by path own the loaded music and chunks until stopMusic releases a track or the
// destructor frees the rest. Playing goes through the same cached lookup as preloading, so a
// preload just moves the file reading to an earlier moment. playing_ holds the path of the track
// last started, which is how stopMusic finds the one to free.
constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkBytes = 1024;
constexpr int kMixChannels = 32;

/// The cached file, loaded at the first ask; a failure is cached too, so it is logged once.
template <class T, class Load>
T* loadOnce(std::map<std::string, T*>& cache, const std::string& path, Load load,
            const char* what) {
  // Finding the entry, rather than testing the pointer, tells a file not asked for yet from one
  // that failed and is stored as nullptr.
  auto it = cache.find(path);
  if (it == cache.end()) {
    T* loaded = load(path.c_str());
    if (loaded == nullptr)
      logf("desktop", "cannot read %s '%s': %s", what, path.c_str(), Mix_GetError());
    it = cache.emplace(path, loaded).first;
  }
  return it->second;
}

}  // namespace

PanVolumes panVolumes(float pan) {
  const float p = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
  const auto side = [](float v) { return static_cast<Uint8>(std::lround(255.0f * v)); };
  return {side(std::min(1.0f, 1.0f - p)), side(std::min(1.0f, 1.0f + p))};
}

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    logf("desktop", "no sound: %s", SDL_GetError());
    return nullptr;
  }
  const int wanted = MIX_INIT_MP3 | MIX_INIT_OGG;
  // Missing MP3 support is logged but does not stop the device from opening.
  if ((Mix_Init(wanted) & MIX_INIT_MP3) == 0) {
    logf("desktop", "MP3 sound is not available: %s", Mix_GetError());
  }
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkBytes) != 0) {
    logf("desktop", "no sound: %s", Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kMixChannels);
  return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice());
}

// Playback stops before the caches are freed, so the mixer is not reading a chunk as it goes, and
// the caches are freed while the mixer is still open.
MixerAudioDevice::~MixerAudioDevice() {
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  for (auto& [path, m] : music_) {
    if (m != nullptr) Mix_FreeMusic(m);
  }
  for (auto& [path, c] : effects_) {
    if (c != nullptr) Mix_FreeChunk(c);
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Music* MixerAudioDevice::music(const std::string& path) {
  return loadOnce(music_, path, Mix_LoadMUS, "music");
}

Mix_Chunk* MixerAudioDevice::effect(const std::string& path) {
  return loadOnce(
      effects_, path, [](const char* p) { return Mix_LoadWAV(p); }, "sound");
}

void MixerAudioDevice::playMusic(const std::string& fullPath, bool loop) {
  Mix_Music* m = music(fullPath);
  if (m == nullptr) return;
  // -1 repeats for ever; 1 plays once.
  if (Mix_PlayMusic(m, loop ? -1 : 1) != 0) {
    logf("desktop", "cannot play music '%s': %s", fullPath.c_str(), Mix_GetError());
    return;
  }
  // Set only after a successful start, so a failed one leaves the earlier path in place.
  playing_ = fullPath;
}

void MixerAudioDevice::stopMusic(bool release) {
  Mix_HaltMusic();
  if (release && !playing_.empty()) {
    auto it = music_.find(playing_);
    if (it != music_.end() && it->second != nullptr) Mix_FreeMusic(it->second);
    // The entry goes with the music it pointed to: the next request loads the file again instead
    // of getting a freed pointer.
    if (it != music_.end()) music_.erase(it);
  }
  playing_.clear();
}

bool MixerAudioDevice::isMusicPlaying() const {
  // The mixer counts paused music as playing, so the pause is checked separately.
  return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

int MixerAudioDevice::playEffect(const std::string& fullPath, bool loop, float pitch, float pan,
                                 float gain) {
  Mix_Chunk* c = effect(fullPath);
  if (c == nullptr) return -1;
  if (pitch != 1.0f && !pitchNoted_) {
    log("desktop", "effect pitch is not supported by the mixer; played at normal pitch");
    pitchNoted_ = true;
  }
  // Pan and volume are set on a free channel before it starts, so no block plays unshaped.
  const int channel = Mix_GroupAvailable(-1);
  if (channel < 0) return -1;  // every channel busy
  const PanVolumes v = panVolumes(pan);
  Mix_SetPanning(channel, v.left, v.right);
  // A gain of 0.5 becomes 64 of the mixer's 128; one that is not finite plays at full volume.
  const float g = std::isfinite(gain) ? std::clamp(gain, 0.0f, 1.0f) : 1.0f;
  // A channel keeps its volume after a sound ends, so it is set for each effect, or this one would
  // inherit the last one's.
  Mix_Volume(channel, static_cast<int>(std::lround(g * MIX_MAX_VOLUME)));
  if (Mix_PlayChannel(channel, c, loop ? -1 : 0) < 0) return -1;
  return channel;
}

}  // namespace eng::desktop
