/// @file level_file.cpp Reading a level or defence-stage text into its two wave lists.
///
/// The text may be anything (empty, cut short, garbage, enormous). What we do with what does
/// not fit the format:
///  - the lists fill up to 24 records each; further records of a full list are read past and
///    ignored, while the other list keeps filling;
///  - a record cut short by the end of the text is dropped;
///  - numbers follow atoi (leading digits, 0 when there are none), saturated to 32 bits.
#include "battle/level_file.h"

#include <cstdio>

#include "shell/safe_math.h"

namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

/// Hands out the white-space separated tokens of a text one at a time.
class Tokens {
 public:
  explicit Tokens(std::string_view text) : text_(text) {}

  /// The next token, or false at the end of the text.
  bool next(std::string_view& token) {
    while (pos_ < text_.size() && isSpace(text_[pos_])) ++pos_;
    if (pos_ >= text_.size()) return false;
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !isSpace(text_[pos_])) ++pos_;
    token = text_.substr(start, pos_ - start);
    return true;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

/// Reads the three numbers of a record; false when the text ends first.
bool readRecord(Tokens& tokens, WaveRecord& record) {
  std::string_view a, b, c;
  if (!tokens.next(a) || !tokens.next(b) || !tokens.next(c)) return false;
  record = {atoiToken(a), atoiToken(b), atoiToken(c)};
  return true;
}

}  // namespace

std::int32_t atoiToken(std::string_view token) {
  std::size_t i = 0;
  while (i < token.size() && isSpace(token[i])) ++i;
  bool negative = false;
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) {
    negative = token[i] == '-';
    ++i;
  }
  // Accumulated as a negative number so the most negative value fits; stops growing once it
  // is past the 32-bit range (the result saturates there anyway).
  std::int64_t value = 0;
  constexpr std::int64_t kFloor = -(safe::kMax32 + 2);
  for (; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i) {
    if (value > kFloor) value = value * 10 - (token[i] - '0');
  }
  return safe::sat32(negative ? value : -value);
}

WaveScript parseLevelText(std::string_view text, bool defence) {
  WaveScript script;
  Tokens tokens(text);
  std::string_view token;
  if (defence && tokens.next(token)) {
    script.hasEnergy = true;
    script.energy = atoiToken(token);
  }
  while (tokens.next(token)) {
    const bool first = token == "F";
    if (!first && token != "L") break;
    WaveRecord record;
    if (!readRecord(tokens, record)) {
      script.truncatedRecord = true;
      break;
    }
    auto& list = first ? script.first : script.loop;
    int& count = first ? script.countFirst : script.countLoop;
    if (count >= WAVE_RECORDS_MAX) {
      ++script.droppedRecords;
      continue;
    }
    list[static_cast<std::size_t>(count++)] = record;
  }
  return script;
}

std::string levelFileName(bool defence, int number) {
  char name[32];
  std::snprintf(name, sizeof name, defence ? "dmode/d%d.txt" : "level%d.txt", number);
  return name;
}
