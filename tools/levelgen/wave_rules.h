/// @file wave_rules.h What makes a level or stage file play as written. The battle itself
/// accepts almost anything; these rules catch the files that would quietly go wrong.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "wave_script.h"

namespace levelgen {

/// Each list has 25 slots, the last one the end marker.
constexpr int kMaxRecordsPerList = 24;
/// A defence stage is won only after more than this many first-phase records have started.
constexpr int kDefenceWinRecords = 10;

/// Wave seconds a record needs to birth `count` zombies before the next record replaces it: one
/// zombie every 0.5 s, and the wave clock pauses for a step at every birth.
int birthSeconds(int count);

/// Problems found in a level ("level%d.txt") or a defence stage ("dmode/d%d.txt"), one line
/// each; empty when the file is sound.
std::vector<std::string> checkWaveFile(std::string_view text, Mode mode);

}  // namespace levelgen
