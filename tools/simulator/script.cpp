/// @file script.cpp Reading the scripted player's text files.
#include "simulator/script.h"

#include <cmath>
#include <sstream>

#include "cli/input_file.h"

namespace sim {
namespace {

// Turns script text into a list of ScriptAction in time order. loadScript() reads the file and
// hands the text to parseScript(), which strips comments, reads each line's second and passes the
// same stream on to readAction() for the rest. The first error stops the parse and gathers context
// on its way out: the line number first, then the path. The kActionWords table serves two
// directions, from word to kind while parsing and from kind to battle command in commandOf(). The
// limit here, 16 << 20, is 16,777,216 bytes.
constexpr std::size_t kMaxFileBytes = 16 << 20;

// Takes one whitespace-separated token and accepts it only if all of it is a finite number.
// "12abc" fails because just 2 of its 5 characters are used, and "inf" or "nan" fail the finite
// test. After a failure out may already have been changed.
bool readNumber(std::istringstream& in, double& out) {
  std::string token;
  if (!(in >> token)) return false;
  std::size_t used = 0;
  try {
    out = std::stod(token, &used);
  } catch (...) {
    return false;
  }
  return used == token.size() && std::isfinite(out);
}

/// The actions that touch one of the battle's buttons, by their word in a script.
struct ActionWord {
  std::string_view word;
  ScriptAction::Kind kind;
  battle::Command command;
};
// Tap has no row because it touches a point, so commandOf() finds nothing for it. "buy" is here
// for commandOf(); its word is parsed separately because of its argument.
constexpr ActionWord kActionWords[] = {
    {"buy", ScriptAction::Kind::Buy, battle::Command::Buy},
    {"general", ScriptAction::Kind::General, battle::Command::General},
    {"leader", ScriptAction::Kind::Leader, battle::Command::Leader},
    {"auto", ScriptAction::Kind::Auto, battle::Command::Auto},
    {"energy", ScriptAction::Kind::Energy, battle::Command::BuyEnergy},
    {"pause", ScriptAction::Kind::Pause, battle::Command::Pause},
    {"continue", ScriptAction::Kind::Continue, battle::Command::Continue},
    {"speed", ScriptAction::Kind::Speed, battle::Command::Speed},
};

/// A word of an action without arguments (every one of kActionWords but "buy").
const ActionWord* plainAction(std::string_view name) {
  for (const ActionWord& w : kActionWords) {
    if (w.word == name && w.kind != ScriptAction::Kind::Buy) return &w;
  }
  return nullptr;
}

/// The action after the second, or an error text.
std::optional<ScriptAction> readAction(std::istringstream& in, std::string& what) {
  ScriptAction a;
  std::string name;
  in >> name;
  if (name == "buy") {
    double k = -1;
    // The range and whole-number tests come before the cast to int, so 2.5 is refused instead of
    // becoming button 2.
    if (!readNumber(in, k) || k < 0 || k > 4 || k != std::floor(k)) {
      what = "buy needs a purchase button 0..4";
      return std::nullopt;
    }
    a.kind = ScriptAction::Kind::Buy;
    a.button = static_cast<int>(k);
  } else if (const ActionWord* word = plainAction(name)) {
    a.kind = word->kind;
  } else if (name == "tap") {
    double x = 0, y = 0;
    if (!readNumber(in, x) || !readNumber(in, y) || std::fabs(x) > 1e6 || std::fabs(y) > 1e6) {
      what = "tap needs a design point X Y";
      return std::nullopt;
    }
    a.kind = ScriptAction::Kind::Tap;
    a.x = static_cast<float>(x);
    a.y = static_cast<float>(y);
  } else {
    what = name.empty() ? "an action is missing after the second"
                        : "unknown action \"" + cli::printable(name, 40) + "\"";
    return std::nullopt;
  }
  std::string extra;
  // Checked for every action alike, so "pause 3" is an error and not a pause with its argument
  // ignored.
  if (in >> extra) {
    what = "unexpected \"" + cli::printable(extra, 40) + "\" after the action";
    return std::nullopt;
  }
  return a;
}

}  // namespace

std::optional<battle::Command> commandOf(ScriptAction::Kind kind) {
  for (const ActionWord& w : kActionWords) {
    if (w.kind == kind) return w.command;
  }
  return std::nullopt;
}

std::optional<Script> parseScript(std::string_view text, std::string& error) {
  Script script;
  std::istringstream lines{std::string(text)};
  std::string line;
  // Blank and comment lines advance the number too, so an error names the line as an editor counts
  // it.
  for (int number = 1; std::getline(lines, line); ++number) {
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream in(line);
    std::string probe;
    // Probes through a separate stream, leaving the first token in the other one for readNumber().
    if (!(std::istringstream(line) >> probe)) continue;  // blank or comment only
    double second = 0;
    std::string what;
    if (!readNumber(in, second) || second < 0 || second > 1e7) {
      what = "a line starts with its battle second (a number >= 0)";
    } else if (!script.actions.empty() && second < script.actions.back().second) {
      what = "actions go back in time";
    }
    std::optional<ScriptAction> action;
    if (what.empty()) action = readAction(in, what);
    // Covers both a bad second, where readAction() was skipped, and a bad action; what holds the
    // reason in either case.
    if (!action) {
      error = "line " + std::to_string(number) + ": " + what;
      return std::nullopt;
    }
    action->second = second;
    script.actions.push_back(*action);
  }
  return script;
}

std::optional<Script> loadScript(const std::string& path, std::string& error) {
  std::string text;
  if (!cli::readInputFile(path, text, error, kMaxFileBytes)) {
    error = "the script: " + error;
    return std::nullopt;
  }
  std::optional<Script> value = parseScript(text, error);
  if (!value) error = cli::printable(path, 200) + ": " + error;
  return value;
}

}  // namespace sim
