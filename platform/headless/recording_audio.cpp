/// @file recording_audio.cpp The call log behind RecordingAudioDevice.
#include "headless/recording_audio.h"

#include <algorithm>

namespace eng::headless {
namespace {

// Logs each playback request as an AudioCall and plays nothing. The device methods go through add,
// which trims the log when it is full and appends an entry; some then fill in that entry or update
// the music state read by isMusicPlaying and currentMusic. The music state is separate from the
// log, so trimming or clearing the log does not change it.
std::string fileName(const std::string& path) {
  const auto slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void RecordingAudioDevice::add(const std::string& op, const std::string& path, bool loop) {
  // A long headless run must not grow without bound: past the limit the older half goes.
  if (calls_.size() >= kMaxCalls) {
    // At 100000 entries the oldest 50000 go in one erase, so the remaining ones are shifted once
    // per 50000 calls and not on every call.
    calls_.erase(calls_.begin(), calls_.begin() + static_cast<std::ptrdiff_t>(kMaxCalls / 2));
  }
  calls_.push_back(AudioCall{op, path, fileName(path), loop});
}

void RecordingAudioDevice::preloadMusic(const std::string& fullPath) {
  add("preloadMusic", fullPath);
}

void RecordingAudioDevice::playMusic(const std::string& fullPath, bool loop) {
  add("playMusic", fullPath, loop);
  music_ = fullPath;
  hasMusic_ = !fullPath.empty();
  paused_ = false;
}

void RecordingAudioDevice::stopMusic(bool release) {
  add("stopMusic", "");
  // add appends at the end, so back() is this call's entry even right after a trim.
  calls_.back().release = release;
  music_.clear();
  hasMusic_ = false;
  paused_ = false;
}

void RecordingAudioDevice::pauseMusic() {
  add("pauseMusic", "");
  // With no music this stays false, so a stray pause does not linger.
  paused_ = hasMusic_;
}

void RecordingAudioDevice::resumeMusic() {
  add("resumeMusic", "");
  paused_ = false;
}

void RecordingAudioDevice::preloadEffect(const std::string& fullPath) {
  add("preloadEffect", fullPath);
}

int RecordingAudioDevice::playEffect(const std::string& fullPath, bool loop, float, float pan,
                                     float gain) {
  add("playEffect", fullPath, loop);
  calls_.back().pan = pan;
  calls_.back().gain = gain;
  // An empty path is logged too, but returns -1 and uses up no id.
  return fullPath.empty() ? -1 : nextEffectId_++;
}

void RecordingAudioDevice::stopAllEffects() {
  add("stopAllEffects", "");
}

int RecordingAudioDevice::count(const std::string& op, const std::string& name) const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const AudioCall& c) {
    return c.op == op && (name.empty() || c.name == name);
  }));
}

}  // namespace eng::headless
