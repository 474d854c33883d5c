/// @file gl_renderer.h The browser's renderer: WebGL (OpenGL ES 2) textured triangles with the
/// desktop's straight-alpha blending, vertex colours that tint the picture, linear filtering.
/// Triangles are gathered into one batch until the picture or the blend mode changes.
#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "eng/renderer.h"
#include "web/text_raster.h"

namespace eng::web {

class GlRenderer : public Renderer {
 public:
  /// Needs a current WebGL context; nullptr (logged) when the shaders cannot be built.
  static std::unique_ptr<GlRenderer> create();
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  TexturePtr loadTexture(const std::string& fullPath) override;
  TexturePtr renderText(const std::string& text, const TextStyle& style) override;
  void beginFrame(int widthPixels, int heightPixels) override;
  void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                     const int* indices, int indexCount, BlendMode blend) override;
  void endFrame() override { flush(); }

  /// A texture of straight-alpha RGBA pixels (rows top to bottom).
  TexturePtr textureFromPixels(int width, int height, const std::uint8_t* rgba);
  /// Draw calls of the last frame (for the benchmark's log).
  int drawCallsLastFrame() const { return drawCallsLast_; }

 private:
  explicit GlRenderer(GLuint program);
  void flush();
  void setBlend(BlendMode blend);

  GLuint program_;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  GLint sizeUniform_ = -1;
  TexturePtr white_;  // drawn for untextured triangles
  // Textures check this before deleting themselves (a cache may outlive the renderer).
  std::shared_ptr<void> alive_ = std::make_shared<int>(0);
  TextRasterizer text_;

  std::vector<Vertex> batchVertices_;
  std::vector<std::uint16_t> batchIndices_;
  GLuint batchTexture_ = 0;
  BlendMode batchBlend_ = BlendMode::Normal;
  bool blendSet_ = false;
  BlendMode currentBlend_ = BlendMode::Normal;
  int drawCalls_ = 0;
  int drawCallsLast_ = 0;
};

}  // namespace eng::web
