/// @file level_check.cpp Walking a level file as the battle reads it and plays its waves.
#include "levelcheck/level_check.h"

#include <array>
#include <charconv>

#include "battle/level_file.h"
#include "cli/input_file.h"
#include "levelcheck/level_tokens.h"
#include "shell/unit_kinds.h"

namespace levelcheck {
namespace {

// Reads a level file's tokens in the order the battle would and notes whatever would be passed
// over in silence. Checker::run takes the starting energy of a defence stage, then hands each F or
// L token to record, which takes three numbers and lets walk judge whether the record can start.
// Each list keeps its own ListWalk, so a blocked F list leaves the L list alone. Findings come in
// the order they are met, with those on the whole file last.
constexpr int kDefenceWinRecords = 10;

/// Whether atoi reads the token as it is written (an optional '-' and digits, in range).
bool plainInteger(std::string_view token) {
  if (token.empty()) return false;
  int value = 0;
  const char* end = token.data() + token.size();
  const auto [ptr, ec] = std::from_chars(token.data(), end, value);
  // Both tests are needed: "12x" parses but stops before the end, and a number too large for int
  // reaches the end with an error.
  return ec == std::errc() && ptr == end;
}

/// One wave list as the wave clock walks it: a record starts only when the clock's second
/// reaches its own, so the first record that cannot be reached stops the list for good.
struct ListWalk {
  const char* name;
  // Counts complete records, including those dropped for exceeding the limit.
  int records = 0;
  // Starts at 0, just below the lowest second allowed, so a first record at second 1 passes the
  // order test.
  int previousSecond = 0;
  bool blocked = false;
};

// Good for one run, which moves the findings out. The tokens are views into the text given, so
// that text must outlive the checker.
class Checker {
 public:
  Checker(std::string_view text, bool defence) : tokens_(tokenize(text)), defence_(defence) {}

  std::vector<Finding> run() {
    if (defence_ && pos_ < tokens_.size()) {
      const Token& t = tokens_[pos_++];
      const int energy = number(t, "the starting energy");
      if (energy < 0) {
        add(t.line, Fault::NegativeEnergy,
            "a starting energy of " + std::to_string(energy) +
                ": energy does not grow in a defence stage, so nothing can ever be bought");
      }
    }
    while (pos_ < tokens_.size()) {
      // pos_ moves past the head before record or stray is called; both count the remaining tokens
      // from there.
      const Token& head = tokens_[pos_++];
      if (head.text != "F" && head.text != "L") {
        stray(head);
        break;
      }
      record(head, head.text == "F" ? first_ : loop_);
    }
    if (first_.records + loop_.records == 0) {
      add(0, Fault::NoRecord, "no wave record at all: no zombie is ever born");
    }
    // The test includes equality: 10 first-phase records are reported, 11 are not.
    if (defence_ && first_.records <= kDefenceWinRecords) {
      add(0, Fault::DefenceNeverWon,
          "a defence stage with " + std::to_string(first_.records) +
              " first-phase records can never be won (it needs more than " +
              std::to_string(kDefenceWinRecords) + ")");
    }
    return std::move(findings_);
  }

 private:
  void add(int line, Fault fault, std::string message) {
    findings_.push_back({line, fault, std::move(message)});
  }

  // Returns the value read even after reporting it, so the later checks judge what the battle
  // would see and not what was written.
  int number(const Token& t, const char* what) {
    const int value = atoiToken(t.text);
    if (!plainInteger(t.text)) {
      add(t.line, Fault::BadNumber,
          std::string(what) + " \"" + cli::printable(t.text, 40) + "\" reads as " +
              std::to_string(value));
    }
    return value;
  }

  void stray(const Token& t) {
    // With 10 tokens and the stray one at index 6, pos_ is already 7, so 3 are reported as
    // ignored.
    const std::size_t ignored = tokens_.size() - pos_;
    add(t.line, Fault::StrayToken,
        "\"" + cli::printable(t.text, 40) + "\" is neither F nor L: reading stops here" +
            (ignored ? ", " + std::to_string(ignored) + " more tokens are ignored" : ""));
  }

  void record(const Token& head, ListWalk& list) {
    if (tokens_.size() - pos_ < 3) {
      add(head.line, Fault::CutShort,
          std::string(list.name) + " record cut short by the end of the file");
      // Moving to the end makes the loop in run stop, so the leftover tokens are not reported as
      // stray as well.
      pos_ = tokens_.size();
      return;
    }
    const int second = number(tokens_[pos_++], "the second");
    const int kind = number(tokens_[pos_++], "the kind code");
    // Only the spelling of the count is checked; its value is not used.
    number(tokens_[pos_++], "the count");
    const int line = head.line;
    // A dropped record returns before walk, so its second can neither block the list nor move
    // previousSecond.
    if (++list.records > WAVE_RECORDS_MAX) {
      add(line, Fault::TooManyRecords,
          std::string(list.name) + " record " + std::to_string(list.records) +
              " is dropped: a list holds at most " + std::to_string(WAVE_RECORDS_MAX));
      return;
    }
    if (kind != kinds::kEmptyCode && !kinds::isKnownCode(kind)) {
      add(line, Fault::UnknownKind, "unknown kind code " + std::to_string(kind));
    }
    // list refers to one of the two members, so comparing addresses tells which. The kind was
    // checked first, so an unknown code is still reported for a record that is never played.
    if (&list == &loop_ && defence_) {
      add(line, Fault::NeverStarts, "never starts: a defence stage plays no L records");
      return;
    }
    walk(line, list, second);
  }

  // For seconds 5, 9, 9, 12 the first two pass, the third is a SecondOrder fault and blocks the
  // list, and the fourth is reported as NeverStarts. previousSecond moves only for a record that
  // can start.
  void walk(int line, ListWalk& list, int second) {
    const std::string which = std::string(list.name) + " record";
    if (list.blocked) {
      add(line, Fault::NeverStarts, "never starts: an earlier " + which + " stops the list");
    } else if (second < 1) {
      add(line, Fault::SecondTooSmall,
          second == -1 ? which + " with second -1 ends the list here; it never starts"
                       : which + " at second " + std::to_string(second) +
                             " never starts: seconds start at 1");
      list.blocked = true;
    } else if (second <= list.previousSecond) {
      add(line, Fault::SecondOrder,
          which + " at second " + std::to_string(second) + " never starts: not after second " +
              std::to_string(list.previousSecond) + " of the record before it");
      list.blocked = true;
    } else {
      list.previousSecond = second;
    }
  }

  std::vector<Token> tokens_;
  bool defence_;
  // Index of the next unread token; it only moves forward.
  std::size_t pos_ = 0;
  ListWalk first_{"F"};
  ListWalk loop_{"L"};
  std::vector<Finding> findings_;
};

}  // namespace

std::vector<Finding> checkLevelText(std::string_view text, bool defence) {
  return Checker(text, defence).run();
}

bool isDefenceFileName(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // Six characters is the shortest match: the d, one digit and ".txt".
  if (name.size() < 6 || name[0] != 'd' || name.substr(name.size() - 4) != ".txt") return false;
  // Leaves out the d and the four characters of the ending: "d12.txt" has 7, so 2 are taken from
  // index 1.
  const std::string_view digits = name.substr(1, name.size() - 5);
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

std::string formatFinding(std::string_view path, const Finding& f) {
  std::string out = cli::printable(path, 200);
  if (f.line > 0) out += ":" + std::to_string(f.line);
  return out + ": " + f.message;
}

}  // namespace levelcheck
