/// @file replay_file.cpp Writing replays as text, and reading a replay file from disk.
#include "replay/replay_file.h"

#include <cstdio>

#include "battle/level_file.h"
#include "cli/input_file.h"

namespace replay {
namespace {

using In = eng::Director::InputEvent::Type;

/// Nine significant digits bring every float back exactly.
std::string floatText(float v) {
  // The longest results, such as "-1.17549435e-38", take 15 characters, so 32 bytes hold any float
  // with its terminator.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
  return buf;
}

// Flags and integers share the integer branch, so a true flag is written as 1 after the type name
// "bool".
std::string valueText(const StoreValue& v) {
  const std::string value =
      v.type == ValueType::Float ? floatText(v.floatValue) : std::to_string(v.intValue);
  return "store " + v.key + " " + valueTypeName(v.type) + " " + value + "\n";
}

}  // namespace

// The enum value is the index, so the names must stay in the order of the enumerators; the two
// tables below depend on this as well.
const char* outcomeName(Outcome outcome) {
  static constexpr const char* kNames[] = {"open", "won", "lost"};
  return kNames[static_cast<int>(outcome)];
}

const char* valueTypeName(ValueType type) {
  static constexpr const char* kNames[] = {"bool", "int", "float"};
  return kNames[static_cast<int>(type)];
}

const char* inputName(eng::Director::InputEvent::Type type) {
  static constexpr const char* kNames[] = {"began", "moved", "ended", "back"};
  return kNames[static_cast<int>(type)];
}

// The "inputs" line closes the header even when the store list is empty, and input lines can be
// appended straight after it.
std::string headerText(std::uint32_t seed, const std::vector<StoreValue>& store) {
  std::string text = std::string(kMagic) + " " + std::to_string(kFormatVersion) + "\n";
  text += "seed " + std::to_string(seed) + "\n";
  for (const StoreValue& v : store) text += valueText(v);
  text += "inputs\n";
  return text;
}

// A back key has no position, so its line ends after the name. A touch that began on frame 12 at
// 100, 50.5 becomes "12 began 100 50.5".
std::string inputLine(const InputRecord& input) {
  std::string line = std::to_string(input.frame) + " " + inputName(input.event.type);
  if (input.event.type != In::BackKey) {
    line += " " + floatText(input.event.design.x) + " " + floatText(input.event.design.y);
  }
  return line + "\n";
}

std::string endLine(std::int64_t frame, Outcome outcome) {
  return "end " + std::to_string(frame) + " " + outcomeName(outcome) + "\n";
}

// Built from the same pieces the recorder writes one at a time, so both produce the same format.
std::string toText(const ReplayFile& replay) {
  std::string text = headerText(replay.seed, replay.store);
  for (const InputRecord& input : replay.inputs) text += inputLine(input);
  return text + endLine(replay.endFrame, replay.outcome);
}

std::optional<ReplayFile> loadReplay(const std::string& path, std::string& error) {
  std::string text;
  if (!cli::readInputFile(path, text, error, kMaxFileBytes)) return std::nullopt;
  std::optional<ReplayFile> replay = parseReplay(text, error);
  // Only a parse error gets the path put in front here; a read error is passed on as readInputFile
  // worded it.
  if (!replay) error = cli::printable(path, 200) + ": " + error;
  return replay;
}

// An empty result means the level file could be read; its contents are not examined. A replay
// without the two keys is taken as mode 0, level 1.
std::string levelProblem(const ReplayFile& replay, const std::string& assetDir) {
  int mode = 0, number = 1;
  for (const StoreValue& v : replay.store) {
    if (v.key == "h") mode = v.intValue;
    if (v.key == "b") number = v.intValue;
  }
  const std::string name = levelFileName(mode != 0, number);
  std::string text, error;
  if (cli::readInputFile(assetDir + "/" + name, text, error)) return {};
  return "the replay's battle " + name + " is not in the asset folder (" + error + ")";
}

// The caller keeps next between calls, starting at 0, and clears input itself, since events are
// only appended. Inputs must be in frame order, because the loop stops at the first later one.
// With inputs at frames 3, 3 and 5, frame 3 moves next from 0 to 2, frame 4 adds nothing and frame
// 5 moves it to 3. An event whose frame has already passed is still delivered.
void takeEventsDue(const ReplayFile& replay, std::int64_t frame, std::size_t& next,
                   std::vector<eng::Director::InputEvent>& input) {
  for (; next < replay.inputs.size() && replay.inputs[next].frame <= frame; ++next) {
    input.push_back(replay.inputs[next].event);
  }
}

}  // namespace replay
