/// @file fake_renderer.h A renderer for engine tests: pictures get the sizes a test gives them,
/// texts a size from their pixel size, and every triangle list and text request is kept.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "eng/renderer.h"

namespace enginetest {

class FakeRenderer : public eng::Renderer {
 public:
  struct Call {
    const eng::Texture* texture;
    std::vector<eng::Vertex> vertices;
    std::vector<int> indices;
    eng::BlendMode blend;
  };
  struct TextCall {
    std::string text;
    eng::TextStyle style;
  };

  /// Pictures whose full path ends with the name load with this size; others fail.
  std::map<std::string, eng::Size> pictures;
  /// When false every text fails, as without a usable font.
  bool fontsWork = true;
  std::vector<Call> calls;
  std::vector<TextCall> texts;

  eng::TexturePtr loadTexture(const std::string& fullPath) override {
    for (const auto& [name, size] : pictures) {
      if (fullPath.size() >= name.size() &&
          fullPath.compare(fullPath.size() - name.size(), name.size(), name) == 0) {
        return std::make_shared<eng::Texture>(static_cast<int>(size.width),
                                              static_cast<int>(size.height));
      }
    }
    return nullptr;
  }
  /// A text is half its pixel size wide per byte and its pixel size high.
  eng::TexturePtr renderText(const std::string& text, const eng::TextStyle& style) override {
    texts.push_back({text, style});
    if (!fontsWork || text.empty()) return nullptr;
    return std::make_shared<eng::Texture>(static_cast<int>(text.size()) * style.pixelSize / 2,
                                          style.pixelSize);
  }
  void beginFrame(int, int) override { calls.clear(); }
  void drawTriangles(const eng::Texture* texture, const eng::Vertex* vertices, int vertexCount,
                     const int* indices, int indexCount, eng::BlendMode blend) override {
    calls.push_back(
        {texture, {vertices, vertices + vertexCount}, {indices, indices + indexCount}, blend});
  }
  void endFrame() override {}
};

}  // namespace enginetest
