/// @file wave_script.h Level and defence-stage files as the battle reads them: whitespace-
/// separated tokens, "F" or "L" followed by second, kind code and count; a defence stage starts
/// with its starting energy. Any other token ends the script, so the files carry no comments.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace levelgen {

struct WaveRecord {
  int second;
  int kind;
  int count;
  bool operator==(const WaveRecord&) const = default;
};

struct WaveScript {
  int energy = 0;                 ///< defence stages only
  std::vector<WaveRecord> first;  ///< "F": played once
  std::vector<WaveRecord> loop;   ///< "L": repeated until the battle ends
  bool operator==(const WaveScript&) const = default;
};

enum class Mode { Campaign, Defence };

/// What the game's reading rule makes of a text, and what it would silently skip.
struct ParsedScript {
  WaveScript script;
  std::size_t unreadTokens = 0;         ///< tokens after the one that ended the reading
  bool cutRecord = false;               ///< the text ended inside a record
  std::vector<std::string> badNumbers;  ///< tokens read as numbers that are not plain integers
};

ParsedScript parseWaveScript(std::string_view text, Mode mode);

/// One record per line; a defence stage's energy on the first line.
std::string formatWaveScript(const WaveScript& script, Mode mode);

}  // namespace levelgen
