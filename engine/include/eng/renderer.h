/// @file renderer.h What a back end draws with. The engine turns the scene graph into textured
/// triangles in window pixels (origin top-left, y down) and hands them to a Renderer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "eng/types.h"

namespace eng {

/// A picture the back end can draw; its size is in pixels.
class Texture {
 public:
  Texture(int w, int h) : width_(w), height_(h) {}
  virtual ~Texture() = default;
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_;
  int height_;
};

using TexturePtr = std::shared_ptr<Texture>;

/// One vertex: window pixels, texture coordinates 0..1, colour with alpha.
struct Vertex {
  float x, y;
  float u, v;
  Color4B color;
};

enum class BlendMode : std::uint8_t { Normal, Additive };

/// How a text is rasterised.
struct TextStyle {
  std::string fontPath;  // full path of a TrueType file
  int pixelSize = 24;    // font size in pixels
  Color4B color{255, 255, 255, 255};
  int outlinePixels = 0;  // 0 = no outline
  Color4B outlineColor{0, 0, 0, 255};
  int wrapWidthPixels = 0;  // 0 = one line per '\n'
  int align = 0;            // 0 left, 1 centre, 2 right (wrapped lines)
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  /// Decodes a picture file. nullptr when it cannot be read.
  virtual TexturePtr loadTexture(const std::string& fullPath) = 0;
  /// Rasterises a text. nullptr when the font cannot be used. An empty text gives nullptr.
  virtual TexturePtr renderText(const std::string& text, const TextStyle& style) = 0;
  /// Starts a frame on a target of the given size in pixels, cleared to black.
  virtual void beginFrame(int widthPixels, int heightPixels) = 0;
  /// Draws an indexed triangle list. texture may be null for a solid colour.
  virtual void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                             const int* indices, int indexCount, BlendMode blend) = 0;
  virtual void endFrame() = 0;
};

/// What one visible node contributed to a frame; the headless back end keeps these so tests can
/// check what a player would see. Positions are the node's anchor point in design units.
struct DrawRecord {
  std::string kind;  // "sprite", "label", "layer", "skeleton", "progress", ...
  std::string name;  // picture file name, label text, or skeleton file
  Vec2 position;     // world position of the node's anchor point, design units
  Rect bounds;       // world-space bounding box, design units
  std::uint8_t opacity = 255;
  int tag = -1;
};

/// Passed to Node::draw: converts design-space geometry to the window and submits it.
class DrawContext {
 public:
  DrawContext(Renderer& renderer, const Affine& designToWindow, float contentScale,
              std::vector<DrawRecord>* records);
  Renderer& renderer() { return renderer_; }
  /// Design units -> window pixels.
  const Affine& designToWindow() const { return designToWindow_; }
  /// Window pixels per design unit (the view's scale).
  float contentScale() const { return contentScale_; }

  /// Draws a textured quad: the texture's sub-rectangle (pixels, origin top-left) mapped onto
  /// the local rectangle local (design units, y up) under world.
  void drawQuad(const Texture* texture, const Rect& texRect, const Rect& local, const Affine& world,
                Color4B color, BlendMode blend, bool flipX = false);
  /// Draws triangles whose positions are in the node's local design space.
  void drawMesh(const Texture* texture, const std::vector<Vertex>& localVertices,
                const std::vector<int>& indices, const Affine& world, BlendMode blend);
  /// Adds a draw record if recording is on.
  void record(DrawRecord r);
  bool recording() const { return records_ != nullptr; }
  /// The part of design space that reaches the window (what lies outside it is covered or
  /// cut off), when the director has said so; nodes may leave out what falls wholly outside.
  void setVisibleArea(const Rect& area) {
    visible_ = area;
    hasVisible_ = true;
  }
  const Rect* visibleArea() const { return hasVisible_ ? &visible_ : nullptr; }

 private:
  Renderer& renderer_;
  Affine designToWindow_;
  float contentScale_;
  std::vector<DrawRecord>* records_;
  std::vector<Vertex> scratch_;
  Rect visible_;
  bool hasVisible_ = false;
};

}  // namespace eng
