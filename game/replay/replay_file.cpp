/// @file replay_file.cpp Writing replays as text, and reading a replay file from disk.
#include "replay/replay_file.h"

#include <cstdio>
#include <fstream>

namespace replay {
namespace {

using In = eng::Director::InputEvent::Type;

/// Nine significant digits bring every float back exactly.
std::string floatText(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
  return buf;
}

std::string valueText(const StoreValue& v) {
  const std::string value =
      v.type == ValueType::Float ? floatText(v.floatValue) : std::to_string(v.intValue);
  return "store " + v.key + " " + valueTypeName(v.type) + " " + value + "\n";
}

}  // namespace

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

std::string headerText(std::uint32_t seed, const std::vector<StoreValue>& store) {
  std::string text = std::string(kMagic) + " " + std::to_string(kFormatVersion) + "\n";
  text += "seed " + std::to_string(seed) + "\n";
  for (const StoreValue& v : store) text += valueText(v);
  text += "inputs\n";
  return text;
}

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

std::string toText(const ReplayFile& replay) {
  std::string text = headerText(replay.seed, replay.store);
  for (const InputRecord& input : replay.inputs) text += inputLine(input);
  return text + endLine(replay.endFrame, replay.outcome);
}

std::optional<ReplayFile> loadReplay(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot be opened";
    return std::nullopt;
  }
  std::string text;
  char buf[1 << 16];
  while (in.read(buf, sizeof buf) || in.gcount() > 0) {
    text.append(buf, static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxFileBytes) {
      error = path + ": larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB";
      return std::nullopt;
    }
  }
  std::optional<ReplayFile> replay = parseReplay(text, error);
  if (!replay) error = path + ": " + error;
  return replay;
}

void takeEventsDue(const ReplayFile& replay, std::int64_t frame, std::size_t& next,
                   std::vector<eng::Director::InputEvent>& input) {
  for (; next < replay.inputs.size() && replay.inputs[next].frame <= frame; ++next) {
    input.push_back(replay.inputs[next].event);
  }
}

}  // namespace replay
