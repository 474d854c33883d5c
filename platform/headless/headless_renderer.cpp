/// @file headless_renderer.cpp Sizes without pixels.
#include "headless/headless_renderer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <vector>

#include "eng/log.h"
#include "headless/image_header.h"

namespace eng::headless {
namespace {

constexpr float kCharWidth = 0.6f;   // of the pixel size
constexpr float kLineHeight = 1.2f;  // of the pixel size

/// A line as the number of characters (UTF-8 code points) of each word, and of the spaces.
std::vector<std::size_t> wordLengths(const std::string& line) {
  std::vector<std::size_t> words{0};
  for (const char c : line) {
    if (c == ' ') {
      if (words.back() != 0) words.push_back(0);
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      ++words.back();
    }
  }
  if (words.size() > 1 && words.back() == 0) words.pop_back();
  return words;
}

/// Greedy wrapping of one line at maxChars (0 = no limit); a word longer than a line is cut.
/// Adds the line lengths to out.
void wrapLine(const std::string& line, std::size_t maxChars, std::vector<std::size_t>& out) {
  std::size_t current = 0;
  bool empty = true;
  for (std::size_t word : wordLengths(line)) {
    if (!empty && maxChars > 0 && current + 1 + word > maxChars) {
      out.push_back(current);
      current = 0;
      empty = true;
    }
    if (!empty) ++current;  // the space before the word
    while (maxChars > 0 && word > maxChars) {
      if (current > 0) out.push_back(current);
      out.push_back(maxChars);
      word -= maxChars;
      current = 0;
    }
    current += word;
    empty = false;
  }
  out.push_back(current);
}

}  // namespace

TextExtent estimateTextExtent(const std::string& text, const TextStyle& style) {
  const float px = static_cast<float>(std::max(style.pixelSize, 1));
  const float charWidth = kCharWidth * px;
  const std::size_t maxChars =
      style.wrapWidthPixels > 0
          ? std::max<std::size_t>(1, static_cast<std::size_t>(style.wrapWidthPixels / charWidth))
          : 0;
  std::vector<std::size_t> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    wrapLine(text.substr(start, end - start), maxChars, lines);
    start = end + 1;
  }
  const std::size_t longest = *std::max_element(lines.begin(), lines.end());
  const int outline = std::max(style.outlinePixels, 0) * 2;
  return {
      static_cast<int>(std::ceil(charWidth * static_cast<float>(longest))) + outline,
      static_cast<int>(std::ceil(kLineHeight * px * static_cast<float>(lines.size()))) + outline};
}

TexturePtr HeadlessRenderer::loadTexture(const std::string& fullPath) {
  const auto size = readImageFileSize(fullPath);
  if (!size) return nullptr;
  return std::make_shared<Texture>(size->width, size->height);
}

bool HeadlessRenderer::fontUsable(const std::string& path) {
  auto it = fonts_.find(path);
  if (it == fonts_.end()) {
    // Mirrors the desktop: a text in a font that cannot be opened is not shown.
    const bool ok = !path.empty() && std::ifstream(path, std::ios::binary).good();
    if (!ok) log("headless", "cannot open font '" + path + "'");
    it = fonts_.emplace(path, ok).first;
  }
  return it->second;
}

TexturePtr HeadlessRenderer::renderText(const std::string& text, const TextStyle& style) {
  if (text.empty() || !fontUsable(style.fontPath)) return nullptr;
  const TextExtent e = estimateTextExtent(text, style);
  return std::make_shared<Texture>(std::max(e.width, 1), std::max(e.height, 1));
}

void HeadlessRenderer::beginFrame(int widthPixels, int heightPixels) {
  current_ = FrameStats{};
  current_.width = widthPixels;
  current_.height = heightPixels;
}

void HeadlessRenderer::drawTriangles(const Texture*, const Vertex*, int, const int*, int indexCount,
                                     BlendMode) {
  ++current_.drawCalls;
  current_.triangles += std::max(indexCount, 0) / 3;
}

void HeadlessRenderer::endFrame() {
  last_ = current_;
  ++framesEnded_;
}

}  // namespace eng::headless
