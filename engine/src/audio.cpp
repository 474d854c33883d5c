/// @file audio.cpp Music and effects by asset name, forwarded to the back end's device.
#include "eng/audio.h"

#include "eng/files.h"
#include "eng/log.h"

namespace eng {

const std::string& AudioEngine::resolve(const std::string& name) const {
  static const std::string kMissing;
  // Only names that were found are cached. A missing one is looked up again at each call, so a
  // file that turns up later is still picked up.
  if (const auto it = found_.find(name); it != found_.end()) return it->second;
  std::string path = files_->fullPathForFilename(name);
  if (path.empty()) {
    // insert reports true only the first time a name is added, which keeps an effect played over
    // and over from filling the log.
    if (reportedMissing_.insert(name).second) log("audio", "missing sound file " + name);
    // The result is a reference, so the empty string has to be static to outlive the call.
    return kMissing;
  }
  return found_.emplace(name, std::move(path)).first->second;
}

void AudioEngine::preloadBackgroundMusic(const std::string& name) {
  // An empty path means the file was not found; the device is then left alone and the caller gets
  // no error.
  if (const std::string& path = resolve(name); !path.empty()) device_->preloadMusic(path);
}

void AudioEngine::playBackgroundMusic(const std::string& name, bool loop) {
  if (const std::string& path = resolve(name); !path.empty()) device_->playMusic(path, loop);
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
  device_->stopMusic(releaseData);
}

void AudioEngine::pauseBackgroundMusic() {
  device_->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
  device_->resumeMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() const {
  return device_->isMusicPlaying();
}

void AudioEngine::preloadEffect(const std::string& name) {
  if (const std::string& path = resolve(name); !path.empty()) device_->preloadEffect(path);
}

int AudioEngine::playEffect(const std::string& name, bool loop, float pitch, float pan,
                            float gain) {
  const std::string& path = resolve(name);
  // A missing file gives -1 without asking the device; otherwise the caller gets the device's own
  // result unchanged.
  if (path.empty()) return -1;
  return device_->playEffect(path, loop, pitch, pan, gain);
}

void AudioEngine::stopAllEffects() {
  device_->stopAllEffects();
}

}  // namespace eng
