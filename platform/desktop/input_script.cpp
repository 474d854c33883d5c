/// @file input_script.cpp Reading scripted taps and pushing them as mouse clicks.
#include "desktop/input_script.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace eng::desktop {
namespace {

// Parses a text of timed taps and replays them as left-button press and release pairs in SDL's
// event queue. load reads the file and hands its text to parse, which builds a list in frame
// order. pushDue walks that list with next_, which moves only forward, so a tap is pushed once and
// the frame numbers passed in should rise from call to call.
constexpr float kDesignWidth = 1280, kDesignHeight = 768;
// A script is a test's few hundred lines; anything far larger is not one.
constexpr std::size_t kMaxBytes = 1 << 20;

void pushButton(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
}

}  // namespace

std::optional<InputScript> InputScript::load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  if (!in || in.bad() || text.str().size() > kMaxBytes) {
    error = "cannot read the input script " + path;
    return std::nullopt;
  }
  return parse(text.str(), error);
}

std::optional<InputScript> InputScript::parse(const std::string& text, std::string& error) {
  InputScript script;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string action, rest;
    Tap tap{};
    // A blank or comment-only line also fails this read; it is skipped, while other text without a
    // leading number falls through to the error.
    if (!(words >> tap.frame)) {
      if (words.eof() && line.find_first_not_of(" \t\r") == std::string::npos) continue;
    } else if (words >> action >> tap.x >> tap.y && action == "tap" && !(words >> rest) &&
               tap.frame >= 0 && (script.taps_.empty() || tap.frame >= script.taps_.back().frame)) {
      script.taps_.push_back(tap);
      continue;
    }
    error = "input script line " + std::to_string(number) + ": want FRAME tap X Y, frames in order";
    return std::nullopt;
  }
  return script;
}

void InputScript::pushDue(long frame, int windowWidth, int windowHeight) {
  // The smaller ratio keeps the whole design area inside the window, centred. A 1600 × 768 window
  // gives scale 1 and left 160, so a tap at 100 200 lands at x 260, y 568, with y turned over
  // because SDL counts down from the top.
  const float scale = std::min(static_cast<float>(windowWidth) / kDesignWidth,
                               static_cast<float>(windowHeight) / kDesignHeight);
  const float left = (static_cast<float>(windowWidth) - kDesignWidth * scale) / 2;
  const float top = (static_cast<float>(windowHeight) - kDesignHeight * scale) / 2;
  // parse refused falling frame numbers, so the walk can stop at the first tap that is not due
  // yet.
  for (; next_ < taps_.size() && taps_[next_].frame <= frame; ++next_) {
    const int x = static_cast<int>(left + taps_[next_].x * scale);
    const int y = static_cast<int>(top + (kDesignHeight - taps_[next_].y) * scale);
    pushButton(SDL_MOUSEBUTTONDOWN, x, y);
    pushButton(SDL_MOUSEBUTTONUP, x, y);
  }
}

}  // namespace eng::desktop
