/// @file label_metrics.cpp The text size estimate.
#include "label_metrics.h"

#include <algorithm>

namespace eng {
namespace {

constexpr float kCharWidth = 0.6f;
constexpr float kLineHeight = 1.2f;

std::size_t codePoints(const std::string& s, std::size_t from, std::size_t to) {
  std::size_t n = 0;
  for (std::size_t i = from; i < to; ++i) {
    // Skips UTF-8 continuation bytes (10xxxxxx), so a two-byte "é" counts once.
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ++n;
  }
  return n;
}

}  // namespace

Size estimateTextSize(const std::string& text, float size, float wrapWidth, float outline) {
  const float charWidth = kCharWidth * size;
  // Size 20 gives 12 units per character, so a width of 100 holds 8. The minimum of 1 lets the
  // cutting loop below finish; 0 means no wrapping.
  const std::size_t perLine =
      wrapWidth > 0 && charWidth > 0
          ? std::max<std::size_t>(1, static_cast<std::size_t>(wrapWidth / charWidth))
          : 0;
  std::size_t lines = 0;
  std::size_t longest = 0;
  std::size_t start = 0;
  // With <=, the empty piece after a final '\n' counts as well: "a\n" has two lines.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::size_t chars = codePoints(text, start, end);
    // A wrapped line is cut into full-width pieces: coarse, but it never undercounts lines.
    while (perLine > 0 && chars > perLine) {
      // With 8 per line, 20 characters become pieces of 8, 8 and 4, so three lines.
      ++lines;
      longest = std::max(longest, perLine);
      chars -= perLine;
    }
    ++lines;
    longest = std::max(longest, chars);
    start = end + 1;
  }
  if (text.empty()) return Size(0, 0);
  // Both sides count: an outline of 2 adds 4 to the width and to the height.
  const float border = 2 * std::max(outline, 0.0f);
  return Size(charWidth * static_cast<float>(longest) + border,
              kLineHeight * size * static_cast<float>(lines) + border);
}

}  // namespace eng
