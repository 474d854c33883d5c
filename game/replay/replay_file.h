/// @file replay_file.h A recorded battle as data, and its line-based text form (described in
/// docs/replay-format.md): the seed, the store values the battle reads, every input event with
/// its frame since the battle scene entered, and how the recording ended.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "eng/director.h"

namespace replay {

inline constexpr int kFormatVersion = 1;
/// First word of every replay file; the version follows it.
inline constexpr std::string_view kMagic = "tarvelmont-replay";

/// How a battle stood when its scene left: undecided, won or lost.
enum class Outcome { Open, Won, Lost };
const char* outcomeName(Outcome outcome);
/// The word of an input event in a replay: "began", "moved", "ended" or "back".
const char* inputName(eng::Director::InputEvent::Type type);

enum class ValueType { Bool, Int, Float };
/// "bool", "int" or "float".
const char* valueTypeName(ValueType type);

/// One store value as the battle found it (bools are 0 or 1 in intValue).
struct StoreValue {
  std::string key;
  ValueType type = ValueType::Int;
  std::int32_t intValue = 0;
  float floatValue = 0;
  bool operator==(const StoreValue&) const = default;
};

/// An input event taken after `frame` whole frames had run since the battle scene entered.
struct InputRecord {
  std::int64_t frame = 0;
  eng::Director::InputEvent event{};
};

struct ReplayFile {
  std::uint32_t seed = 0;
  std::vector<StoreValue> store;
  std::vector<InputRecord> inputs;
  /// Frames run from the battle scene's entry to its exit (or to the end of the recording).
  std::int64_t endFrame = 0;
  Outcome outcome = Outcome::Open;
};

// --- writing, piece by piece as a recording goes --------------------------------------------
/// The magic line, the seed, the store values and the "inputs" line.
std::string headerText(std::uint32_t seed, const std::vector<StoreValue>& store);
std::string inputLine(const InputRecord& input);
std::string endLine(std::int64_t frame, Outcome outcome);
/// A whole file.
std::string toText(const ReplayFile& replay);

// --- reading ----------------------------------------------------------------------------------
/// Largest replay file read.
inline constexpr std::size_t kMaxFileBytes = 64u << 20;

/// Parses a whole replay; nullopt and "line N: why" when any line is damaged or the file is
/// cut short.
std::optional<ReplayFile> parseReplay(std::string_view text, std::string& error);
/// Reads and parses a file; the error names the file's problem or the damaged line. A
/// directory, a FIFO or a device is refused unread.
std::optional<ReplayFile> loadReplay(const std::string& path, std::string& error);
/// Why the battle a replay names ("h" and "b") cannot be played from assetDir: its level or
/// stage file is not there; empty when it is.
std::string levelProblem(const ReplayFile& replay, const std::string& assetDir);

// --- playing ----------------------------------------------------------------------------------
/// Appends to input the recorded events due by frame, from index next on, and moves next past
/// them (frames count from the battle scene's entry; events of a frame keep their file order).
void takeEventsDue(const ReplayFile& replay, std::int64_t frame, std::size_t& next,
                   std::vector<eng::Director::InputEvent>& input);

}  // namespace replay
