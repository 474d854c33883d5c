/// @file headless_renderer.h The renderer that draws nothing. Pictures get their real size from
/// their file headers and texts an estimated size, so layouts and touch areas behave as on
/// screen; draw calls are only counted.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "eng/renderer.h"

namespace eng::headless {

/// Width and height of a text as the headless renderer estimates them, in pixels: 0.6 of the
/// pixel size per character of the longest line, 1.2 of it per line, lines wrapped at the wrap
/// width when one is set, and the outline on every side.
struct TextExtent {
  int width = 0;
  int height = 0;
};
TextExtent estimateTextExtent(const std::string& text, const TextStyle& style);

class HeadlessRenderer : public Renderer {
 public:
  TexturePtr loadTexture(const std::string& fullPath) override;
  TexturePtr renderText(const std::string& text, const TextStyle& style) override;
  void beginFrame(int widthPixels, int heightPixels) override;
  void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                     const int* indices, int indexCount, BlendMode blend) override;
  void endFrame() override;

  /// Counters of the frame in progress or the last one ended.
  struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    int width = 0;
    int height = 0;
  };
  const FrameStats& lastFrame() const { return last_; }
  std::uint64_t framesEnded() const { return framesEnded_; }

 private:
  bool fontUsable(const std::string& path);

  FrameStats current_;
  FrameStats last_;
  std::uint64_t framesEnded_ = 0;
  std::map<std::string, bool> fonts_;  // path -> readable
};

}  // namespace eng::headless
