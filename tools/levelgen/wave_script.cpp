/// @file wave_script.cpp
#include "wave_script.h"

#include <cctype>
#include <cstdlib>

namespace levelgen {
namespace {

// Turns script text into records and back. Parsing splits the whole text into tokens, then walks
// them four at a time until they run out, a record is incomplete or something other than a tag
// stops it; oddities are noted in the result instead of failing. The tokens are views into the
// caller's text, which must outlive them.
std::vector<std::string_view> tokens(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    const std::size_t start = i;
    while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i > start) out.push_back(text.substr(start, i - start));
  }
  return out;
}

bool isPlainInteger(std::string_view t) {
  std::size_t i = (!t.empty() && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
  if (i == t.size()) return false;
  for (; i < t.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(t[i]))) return false;
  }
  return true;
}

// The game converts with atoi: leading digits count, anything else reads as 0.
int number(std::string_view t, ParsedScript& out) {
  if (!isPlainInteger(t)) out.badNumbers.emplace_back(t);
  // A view has no terminating zero, so atoi needs a copy that ends with the token. "12x" yields 12
  // and is listed as bad as well.
  return std::atoi(std::string(t).c_str());
}

}  // namespace

ParsedScript parseWaveScript(std::string_view text, Mode mode) {
  ParsedScript out;
  const auto toks = tokens(text);
  std::size_t i = 0;
  // The first token is taken as the energy whatever it is: the defence text "F 5 1 3" gives energy
  // 0, then stops at "5" with 3 tokens unread.
  if (mode == Mode::Defence && i < toks.size()) out.script.energy = number(toks[i++], out);
  while (i < toks.size()) {
    const std::string_view tag = toks[i];
    if (tag != "F" && tag != "L") {
      out.unreadTokens = toks.size() - i;
      break;
    }
    if (toks.size() - i < 4) {
      out.cutRecord = true;
      break;
    }
    // Braces evaluate from left to right, which keeps the bad numbers in text order.
    WaveRecord r{number(toks[i + 1], out), number(toks[i + 2], out), number(toks[i + 3], out)};
    (tag == "F" ? out.script.first : out.script.loop).push_back(r);
    i += 4;
  }
  return out;
}

// Interleaved records come out regrouped, all "F" before all "L", but each list keeps its order,
// so parsing the output gives the same lists.
std::string formatWaveScript(const WaveScript& script, Mode mode) {
  std::string out;
  if (mode == Mode::Defence) out += std::to_string(script.energy) + "\n";
  auto put = [&out](char tag, const std::vector<WaveRecord>& list) {
    for (const WaveRecord& r : list) {
      out += std::string(1, tag) + " " + std::to_string(r.second) + " " + std::to_string(r.kind) +
             " " + std::to_string(r.count) + "\n";
    }
  };
  put('F', script.first);
  put('L', script.loop);
  return out;
}

}  // namespace levelgen
