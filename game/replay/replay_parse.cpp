/// @file replay_parse.cpp The replay reader: every line is checked, and the first damaged one
/// refuses the whole file with its line number.
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "cli/input_file.h"
#include "replay/battle_values.h"
#include "replay/replay_file.h"

namespace replay {
namespace {

using In = eng::Director::InputEvent::Type;

// Applies to comment lines too, and is counted after a trailing '\r' is taken off: 256 characters
// pass, 257 refuse the file.
constexpr std::size_t kMaxLine = 256;
constexpr std::int64_t kMaxFrame = 1'000'000'000;
/// Touches far off the 1280 x 768 design space are still taken, but not absurd ones.
constexpr float kMaxCoordinate = 1.0e6f;

// Splits at runs of spaces and tabs, so " 12  back " gives "12" and "back", and a blank line gives
// an empty list. The words are views into the text being parsed and must not outlive it.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    // After trailing blanks start already stands at the end of the line; without this test an
    // empty last word would be added and the word counts checked later would be off by one.
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

// Reads the whole word as a decimal number in lo..hi, both ends included. from_chars skips no
// blanks and takes no plus sign, and it takes a minus sign only for signed types, so "-1" is no
// seed.
template <class T>
std::optional<T> number(std::string_view s, T lo, T hi) {
  T v{};
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, v);
  // The test on ptr refuses "12x", where from_chars stops after the 12 without an error; a value
  // too large for T comes back as an error in ec.
  if (s.empty() || ec != std::errc() || ptr != end || v < lo || v > hi) return std::nullopt;
  return v;
}

std::optional<float> coordinate(std::string_view s) {
  // from_chars for floats is missing from some standard libraries: strtof on a bounded copy.
  if (s.empty() || s.size() > 32) return std::nullopt;
  // A view has no terminating zero, and strtof needs one to know where the word ends.
  const std::string copy(s);
  char* end = nullptr;
  const float v = std::strtof(copy.c_str(), &end);
  // strtof also reads "nan" and "inf" to their end, so the end test alone would let them through.
  if (end != copy.c_str() + copy.size() || !std::isfinite(v) || std::fabs(v) > kMaxCoordinate) {
    return std::nullopt;
  }
  return v;
}

/// A store float: any value a float holds but NaN (the store's "d" grows for as long as the
/// game is played, so no bound fits it).
std::optional<float> storeFloat(std::string_view s) {
  if (s.empty() || s.size() > 48) return std::nullopt;
  const std::string copy(s);
  char* end = nullptr;
  // strtof sets errno only when something goes wrong, so what an earlier call left there has to be
  // cleared first.
  errno = 0;
  const float v = std::strtof(copy.c_str(), &end);
  // ERANGE on underflow still gives the nearest float; on overflow strtof gives an infinity,
  // which is only taken when it was written as one.
  const bool overflow = errno == ERANGE && std::isinf(v) && copy.find_first_of("iI") == copy.npos;
  // "1e50" becomes an infinity with ERANGE and is refused, "-inf" is taken as written, and "1e-50"
  // is taken as the tiny or zero value strtof gives.
  if (end != copy.c_str() + copy.size() || std::isnan(v) || overflow) return std::nullopt;
  return v;
}

/// A word of the file as it may appear in a message.
std::string quoted(std::string_view w) {
  return "'" + cli::printable(w, 40) + "'";
}

// Compares with the words of inputName instead of a list of its own, so a renamed event needs
// changing in one place only.
std::optional<In> inputType(std::string_view w) {
  for (In type : {In::TouchBegan, In::TouchMoved, In::TouchEnded, In::BackKey}) {
    if (w == inputName(type)) return type;
  }
  return std::nullopt;
}

std::optional<Outcome> outcomeWord(std::string_view w) {
  for (Outcome o : {Outcome::Open, Outcome::Won, Outcome::Lost}) {
    if (w == outcomeName(o)) return o;
  }
  return std::nullopt;
}

// A state machine for one text: run cuts it into lines, take checks each line and hands its words
// to the handler of the current stage, and the handlers fill replay_ and move stage_ on. Nothing
// is reset between texts, so each parse needs a new object.
class Parser {
 public:
  std::optional<ReplayFile> run(std::string_view text, std::string& error) {
    std::size_t pos = 0;
    while (pos < text.size() && error_.empty()) {
      std::size_t eol = text.find('\n', pos);
      // A last line without a newline is still taken; pos then lies beyond the text and ends the
      // loop.
      if (eol == std::string_view::npos) eol = text.size();
      std::string_view line = text.substr(pos, eol - pos);
      pos = eol + 1;
      ++lineNo_;
      if (line.ends_with('\r')) line.remove_suffix(1);
      take(line);
    }
    if (error_.empty() && stage_ != Stage::Done) {
      ++lineNo_;
      fail(stage_ == Stage::Magic ? "not a replay file (it is empty)"
                                  : "the file ends before its \"end\" line");
    }
    if (!error_.empty()) {
      error = "line " + std::to_string(lineNo_) + ": " + error_;
      return std::nullopt;
    }
    return replay_;
  }

 private:
  // The stages are passed in this order and never go back: the magic line, the "inputs" line and
  // the "end" line each move on to the next.
  enum class Stage { Magic, Header, Inputs, Done };

  void take(std::string_view line) {
    if (line.size() > kMaxLine)
      return fail("longer than " + std::to_string(kMaxLine) + " characters");
    for (char c : line) {
      // Where char is signed, bytes from 0x80 up are negative and would count as control
      // characters without the cast; with it, UTF-8 text in a comment passes.
      if (static_cast<unsigned char>(c) < 0x20 && c != '\t')
        return fail("holds a control character");
    }
    const std::vector<std::string_view> w = words(line);
    // Blank lines and comments are skipped in every stage, even before the magic line and after
    // "end", but they still count in the line numbers.
    if (w.empty() || w[0].starts_with('#')) return;
    switch (stage_) {
      case Stage::Magic:
        return magic(w);
      case Stage::Header:
        return header(w);
      case Stage::Inputs:
        return input(w);
      case Stage::Done:
        return fail("text after the \"end\" line");
    }
  }

  void magic(const std::vector<std::string_view>& w) {
    if (w.size() != 2 || w[0] != kMagic)
      return fail("not a replay file (no \"tarvelmont-replay\" line)");
    const auto version = number<int>(w[1], 0, 1'000'000);
    if (!version) return fail("bad format version " + quoted(w[1]));
    // A readable but different version gets its own message, so "2" is reported as unsupported and
    // "x" as a bad version.
    if (*version != kFormatVersion) {
      return fail("replay format version " + std::to_string(*version) +
                  " is not supported (this game reads " + std::to_string(kFormatVersion) + ")");
    }
    stage_ = Stage::Header;
  }

  // "seed" and "store" lines may come in any order; "inputs" closes the header and is the point
  // where missing lines are noticed.
  void header(const std::vector<std::string_view>& w) {
    if (w[0] == "seed") {
      if (hasSeed_) return fail("a second \"seed\" line");
      const auto seed = w.size() == 2 ? number<std::uint32_t>(w[1], 0, UINT32_MAX) : std::nullopt;
      if (!seed) return fail("\"seed\" wants one number from 0 to 4294967295");
      replay_.seed = *seed;
      hasSeed_ = true;
    } else if (w[0] == "store") {
      storeValue(w);
    } else if (w[0] == "inputs" && w.size() == 1) {
      if (!hasSeed_) return fail("the header has no \"seed\" line");
      // Only these two keys are required here; a file may leave out other store values and still
      // parse.
      for (const char* key : {"h", "b"}) {
        if (!keys_.count(key))
          return fail(std::string("the header has no store value \"") + key + "\"");
      }
      stage_ = Stage::Inputs;
    } else {
      fail("unknown header line " + quoted(w[0]));
    }
  }

  void storeValue(const std::vector<std::string_view>& w) {
    if (w.size() != 4) return fail("\"store\" wants a key, a type and a value");
    const std::string key(w[1]);
    const std::optional<ValueType> type = battleKeyType(key);
    if (!type)
      return fail("\"" + cli::printable(key, 40) + "\" is not a store value the battle reads");
    // insert tells through second whether the key was new. The key is noted before its value is
    // checked, which does no harm because a bad value ends the parse anyway.
    if (!keys_.insert(key).second) return fail("a second value of " + quoted(key));
    const char* wanted = valueTypeName(*type);
    // The type follows from the key; the word in the file only has to agree with it.
    if (w[2] != wanted) return fail("\"" + key + "\" is of type " + wanted);
    // The field the type does not use stays 0, so two equal values also compare equal as whole
    // StoreValues.
    StoreValue v{key, *type, 0, 0};
    if (*type == ValueType::Float) {
      const auto f = storeFloat(w[3]);
      if (!f) return fail("bad float value " + quoted(w[3]));
      v.floatValue = *f;
    } else {
      const std::int32_t lo = *type == ValueType::Bool ? 0 : INT32_MIN;
      const std::int32_t hi = *type == ValueType::Bool ? 1 : INT32_MAX;
      const auto i = number<std::int32_t>(w[3], lo, hi);
      if (!i) return fail("bad " + std::string(wanted) + " value " + quoted(w[3]));
      v.intValue = *i;
    }
    replay_.store.push_back(std::move(v));
  }

  void input(const std::vector<std::string_view>& w) {
    if (w[0] == "end") return end(w);
    const auto frame = number<std::int64_t>(w[0], 0, kMaxFrame);
    if (!frame) return fail("bad frame number " + quoted(w[0]));
    // Equal frames are allowed, as one frame can hold several events; only a step back is refused.
    // This keeps inputs sorted by frame, as playing them by a forward-moving index requires.
    if (*frame < lastFrame_)
      return fail("frame " + std::to_string(*frame) + " comes after frame " +
                  std::to_string(lastFrame_));
    const std::optional<In> type = w.size() > 1 ? inputType(w[1]) : std::nullopt;
    if (!type)
      return fail("an input wants \"began\", \"moved\", \"ended\" or \"back\" after its frame");
    InputRecord record{*frame, {*type, {0, 0}}};
    if (*type == In::BackKey) {
      if (w.size() != 2) return fail("\"back\" takes no position");
    } else {
      // Four words make a touch, as in "12 began 640 384". With any other count both stay empty,
      // and w[2] and w[3] are not read.
      const auto x = w.size() == 4 ? coordinate(w[2]) : std::nullopt;
      const auto y = w.size() == 4 ? coordinate(w[3]) : std::nullopt;
      if (!x || !y) return fail("a touch wants two finite coordinates");
      record.event.design = {*x, *y};
    }
    lastFrame_ = *frame;
    replay_.inputs.push_back(record);
  }

  void end(const std::vector<std::string_view>& w) {
    const auto frame = w.size() == 3 ? number<std::int64_t>(w[1], 0, kMaxFrame) : std::nullopt;
    const auto outcome = w.size() == 3 ? outcomeWord(w[2]) : std::nullopt;
    if (!frame || !outcome) return fail("\"end\" wants a frame number and won, lost or open");
    // The end must lie past the last input: after an input on frame 899, "end 899 won" is refused
    // and "end 900 won" taken. With no inputs lastFrame_ is still 0, and the second test lets "end
    // 0 open" pass.
    if (*frame <= lastFrame_ && !replay_.inputs.empty()) {
      return fail("the end frame " + std::to_string(*frame) + " is not after the last input");
    }
    replay_.endFrame = *frame;
    replay_.outcome = *outcome;
    stage_ = Stage::Done;
  }

  // Keeps the first reason only. A non-empty error_ is also what stops the loop in run, so why
  // must never be empty.
  void fail(std::string why) {
    if (error_.empty()) error_ = std::move(why);
  }

  ReplayFile replay_;
  Stage stage_ = Stage::Magic;
  int lineNo_ = 0;
  bool hasSeed_ = false;
  // The transparent comparison lets count take a plain C string without building a std::string.
  std::set<std::string, std::less<>> keys_;
  std::int64_t lastFrame_ = 0;
  std::string error_;
};

}  // namespace

std::optional<ReplayFile> parseReplay(std::string_view text, std::string& error) {
  return Parser().run(text, error);
}

}  // namespace replay
