/// @file recorder.cpp Writing a battle's replay as it is played.
#include "replay/recorder.h"

#include <cmath>
#include <cstdlib>

#include "eng/engine.h"
#include "eng/log.h"
#include "replay/battle_values.h"
#include "shell/battle_random.h"

namespace replay {

Recorder::~Recorder() {
  close();
}

std::string Recorder::pathFor(const std::string& base, int n) {
  if (n <= 1) return base;
  const std::size_t slash = base.find_last_of('/');
  const std::size_t dot = base.find_last_of('.');
  const bool hasExtension =
      dot != std::string::npos && dot > 0 && (slash == std::string::npos || dot > slash + 1);
  const std::string suffix = "-" + std::to_string(n);
  return hasExtension ? base.substr(0, dot) + suffix + base.substr(dot) : base + suffix;
}

std::uint32_t Recorder::pickSeed() const {
  if (settings_.seed) return *settings_.seed;
  // Milliseconds of the wall clock, folded into 32 bits, with the battle count mixed in so two
  // battles in the same millisecond still differ.
  const double ms = std::fmod(std::fabs(eng::wallTime()) * 1000.0, 4294967296.0);
  return static_cast<std::uint32_t>(ms) ^ (static_cast<std::uint32_t>(battles_) * 2654435761u);
}

void Recorder::battleEntered(eng::Scene&) {
  close();
  ++battles_;
  eng::Director* director = eng::Director::getInstance();
  enteredFrame_ = director ? director->getTotalFrames() : 0;
  const std::uint32_t seed = pickSeed();
  seedBattleRandom(seed);
  const std::string path = pathFor(settings_.path, battles_);
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) {
    // The battle is played all the same; only the recording is lost.
    eng::log("replay", "cannot write the replay file " + path);
    return;
  }
  write(headerText(seed, captureBattleValues()));
  if (director) director->setInputObserver([this](const auto& e) { observe(e); });
}

void Recorder::battleLeft(eng::Scene&, Outcome outcome) {
  if (!file_) return;
  const eng::Director* director = eng::Director::getInstance();
  const std::uint64_t now = director ? director->getTotalFrames() : enteredFrame_;
  write(endLine(static_cast<std::int64_t>(now - enteredFrame_), outcome));
  close();
}

void Recorder::observe(const eng::Director::InputEvent& event) {
  if (!file_) return;
  const std::uint64_t now = eng::Director::getInstance()->getTotalFrames();
  write(inputLine({static_cast<std::int64_t>(now - enteredFrame_), event}));
}

void Recorder::write(const std::string& text) {
  if (!file_) return;
  // Line by line, so a crash keeps everything up to the moment it happened.
  if (std::fputs(text.c_str(), file_) < 0 || std::fflush(file_) != 0) {
    eng::log("replay", "writing the replay file failed");
    close();
  }
}

void Recorder::close() {
  if (eng::Director* director = eng::Director::getInstance()) director->setInputObserver(nullptr);
  if (!file_) return;
  std::fclose(file_);
  file_ = nullptr;
}

}  // namespace replay
