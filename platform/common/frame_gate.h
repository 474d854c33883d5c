/// @file frame_gate.h A renderer wrapper that can drop a frame's drawing: frames that only
/// catch up with the clock are computed but not drawn. Loading always goes through.
#pragma once

#include "eng/renderer.h"

namespace eng::platform {

class FrameGate : public Renderer {
 public:
  explicit FrameGate(Renderer& inner) : inner_(&inner) {}
  void setOpen(bool open) { open_ = open; }
  bool isOpen() const { return open_; }

  TexturePtr loadTexture(const std::string& fullPath) override {
    return inner_->loadTexture(fullPath);
  }
  TexturePtr renderText(const std::string& text, const TextStyle& style) override {
    return inner_->renderText(text, style);
  }
  void beginFrame(int widthPixels, int heightPixels) override {
    if (open_) inner_->beginFrame(widthPixels, heightPixels);
  }
  void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                     const int* indices, int indexCount, BlendMode blend) override {
    if (open_) inner_->drawTriangles(texture, vertices, vertexCount, indices, indexCount, blend);
  }
  void endFrame() override {
    if (open_) inner_->endFrame();
  }

 private:
  Renderer* inner_;
  bool open_ = true;
};

}  // namespace eng::platform
