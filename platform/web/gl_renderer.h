/// @file gl_renderer.h The browser's renderer: WebGL (OpenGL ES 2) textured triangles with the
/// desktop's straight-alpha blending, vertex colours that tint the picture, linear filtering.
/// A frame's triangles are gathered whole and sent at its end: one upload of all its vertices
/// and indices, then one draw call for each run of triangles with the same picture and blend
/// mode, binding and blending set only when they change. Small pictures and texts share texture
/// pages, so that a row of buttons with their labels is one run. On a phone (and on a CPU
/// rasteriser) every call into WebGL costs, so the frame makes as few as it can.
#pragma once

#include <GLES2/gl2.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "eng/renderer.h"
#include "web/frame_cover.h"
#include "web/shelf_packer.h"
#include "web/text_raster.h"

namespace eng::web {

class GlTexture;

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
  /// Triangles drawn with one picture and blend mode, in the frame's index list.
  /// How a run meets what is drawn before it: the two blend modes, or an opaque picture (with
  /// opaque colours) that replaces it, which gives the same pixels without reading them.
  enum class Mix : std::uint8_t { Blend, Add, Replace };
  struct Run {
    GLuint texture;
    Mix mix;
    std::size_t firstIndex;
    std::size_t indexCount;
    std::size_t vertexBase;  // of the indices, which are 16-bit and count from here
  };

  /// A texture released inside a frame is deleted only after the frame, which may still draw
  /// it, has been sent.
  /// A shared page of small pictures, each with a border of its edge pixels copied (so that
  /// linear filtering at its edges reads what clamping to its own edge would).
  struct AtlasPage {
    GLuint id = 0;
    ShelfPacker packer;
  };
  struct PagePlace {
    AtlasPage* page;
    PackedRect rect;
  };
  /// A place on a page given back inside a frame is free again only after the frame (its old
  /// picture may still be drawn).
  struct TextureShelf {
    bool inFrame = false;
    std::vector<GLuint> released;
    std::vector<PagePlace> releasedPlaces;
    std::vector<std::unique_ptr<AtlasPage>> pages;
    GLuint bound = 0;  // the texture bound now (a deleted name may come back for a new one)
  };
  friend class GlTexture;

  explicit GlRenderer(GLuint program);
  void flush();
  void pointAttributes(std::size_t vertexBase);
  void setMix(Mix mix);
  /// An opaque draw over the whole target hides everything drawn before it, and the clear:
  /// they are dropped (on a CPU rasteriser each full-screen layer is a full read and write).
  void dropWhatIsCovered(const Vertex* vertices, int count, const int* indices, int indexCount,
                         Mix mix);
  void bindTexture(GLuint id);
  /// On a shared page; nullptr when it is too big for one or no page can be made.
  TexturePtr placeOnPage(int width, int height, const std::uint8_t* rgba, bool opaque);
  void freeReleased();

  GLuint program_;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  GLint sizeUniform_ = -1;
  TexturePtr white_;  // drawn for untextured triangles
  // What the renderer's textures see of it. Expired: the renderer (and its context) is gone.
  std::shared_ptr<TextureShelf> shelf_ = std::make_shared<TextureShelf>();
  TextRasterizer text_;

  std::vector<Vertex> vertices_;
  std::vector<std::uint16_t> indices_;
  std::vector<Run> runs_;
  std::size_t vertexBase_ = 0;  // where the current 16-bit index range starts
  std::size_t pointedBase_ = 0;
  bool pointed_ = false;
  bool mixSet_ = false;
  bool clearNeeded_ = true;  // the frame is cleared when it is sent, unless a draw covers it
  Mix currentMix_ = Mix::Blend;
  int drawCallsLast_ = 0;
  int viewWidth_ = 0;
  int viewHeight_ = 0;
};

}  // namespace eng::web
