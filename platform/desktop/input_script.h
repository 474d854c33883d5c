/// @file input_script.h Scripted taps for the desktop program (--input FILE): one a line,
/// "FRAME tap X Y" with the frame counted from 0 and the point in design units (1280 × 768,
/// origin at the bottom left), "#" comments. Each tap is pushed as a real left-button press and
/// release into SDL's event queue just before its frame, so it takes the path a mouse click
/// takes, through the host's overlay and the game alike.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace eng::desktop {

class InputScript {
 public:
  struct Tap {
    long frame;
    float x, y;
  };

  /// The script in path; nullopt (and why in error) when it cannot be read or a line is bad.
  static std::optional<InputScript> load(const std::string& path, std::string& error);
  /// The taps of text; nullopt and the first bad line's number in error.
  static std::optional<InputScript> parse(const std::string& text, std::string& error);

  /// Pushes the taps due at frame (and any left behind) into SDL's queue, mapped into a window
  /// of the given size as the show-all view maps design units.
  void pushDue(long frame, int windowWidth, int windowHeight);

  const std::vector<Tap>& taps() const { return taps_; }

 private:
  std::vector<Tap> taps_;
  std::size_t next_ = 0;
};

}  // namespace eng::desktop
