/// @file level_file.h Level and defence-stage files: a stream of white-space separated tokens,
/// an optional starting energy (defence stages), then "F s k n" (first phase) and "L s k n"
/// (repeating phase) records. Any other token ends the script.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// One record of a wave list; second -1 marks the end of a list.
struct WaveRecord {
  std::int32_t second = -1;
  std::int32_t kind = -1;
  std::int32_t count = -1;
  bool operator==(const WaveRecord&) const = default;
};

/// Each list has 25 slots: at most 24 records and the end marker.
inline constexpr int WAVE_SLOTS = 25;
inline constexpr int WAVE_RECORDS_MAX = WAVE_SLOTS - 1;

struct WaveScript {
  std::array<WaveRecord, WAVE_SLOTS> first{};
  std::array<WaveRecord, WAVE_SLOTS> loop{};
  bool hasEnergy = false;  // a defence stage's first token was read as the starting energy
  std::int32_t energy = 0;
  int countFirst = 0;
  int countLoop = 0;
  int droppedRecords = 0;        // records beyond 24 in a list, ignored
  bool truncatedRecord = false;  // a record cut short by the end of the text, dropped
};

/// Parses a level (defence = false) or defence stage (defence = true) text. Never fails.
WaveScript parseLevelText(std::string_view text, bool defence);

/// "level%d.txt" or "dmode/d%d.txt".
std::string levelFileName(bool defence, int number);

/// The C library's atoi rule on a token (leading white space, sign, digits; 0 if none),
/// saturated to the 32-bit range.
std::int32_t atoiToken(std::string_view token);
