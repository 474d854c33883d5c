/// @file recorder.h Records every battle into a replay file: when the battle scene enters it
/// picks a seed (the one given, else one from the wall clock), seeds the battle's generator with it
/// and writes the header; then every input event the battle's scene receives, flushed line by line;
/// and the "end" line when the scene leaves. The first battle goes to the given path, later ones of
/// the same run to "name-2.ext", "name-3.ext" and so on.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "eng/director.h"
#include "replay/battle_hook.h"

namespace replay {

struct RecordSettings {
  std::string path;
  /// Every battle uses this seed when set.
  std::optional<std::uint32_t> seed;
};

class Recorder final : public BattleObserver {
 public:
  explicit Recorder(RecordSettings settings) : settings_(std::move(settings)) {}
  ~Recorder() override;
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  void battleEntered(eng::Scene& scene) override;
  void battleLeft(eng::Scene& scene, Outcome outcome) override;

  /// Battles recorded so far (the one running included).
  int battles() const { return battles_; }
  /// The file of the n-th battle (1 for the first).
  static std::string pathFor(const std::string& base, int n);

 private:
  void write(const std::string& text);
  void observe(const eng::Director::InputEvent& event);
  void close();
  std::uint32_t pickSeed() const;

  RecordSettings settings_;
  std::FILE* file_ = nullptr;
  int battles_ = 0;
  std::uint64_t enteredFrame_ = 0;
};

}  // namespace replay
