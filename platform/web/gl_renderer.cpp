/// @file gl_renderer.cpp
#include "web/gl_renderer.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <optional>

#include "eng/log.h"
#include "web/frame_cover.h"
#include "web/image_decode.h"

namespace eng::web {
namespace {

// Queues textured triangles in memory during a frame and sends them to WebGL in flush. Pictures
// become GlTextures, small ones packed onto shared pages; drawTriangles appends vertices and
// 16-bit indices, extending the last Run while texture, mix and index range stay the same. Pixels
// are uploaded at once but drawing waits, so textures destroyed between beginFrame and flush are
// parked on the TextureShelf until the draws are out. The bound texture, mix and attribute offsets
// are mirrored to skip repeated GL calls, so changes to them must go through bindTexture, setMix
// and pointAttributes.
static_assert(sizeof(Vertex) == 20, "vertices are uploaded as they are");

// Maps pixels with the origin at the top left to clip space, flipping y: with uSize 800 x 600, (0,
// 0) becomes (-1, 1) and (800, 600) becomes (1, -1).
constexpr const char* kVertexShader = R"(
attribute vec2 aPos;
attribute vec2 aUV;
attribute vec4 aColor;
uniform vec2 uSize;
varying vec2 vUV;
varying vec4 vColor;
void main() {
  vUV = aUV;
  vColor = aColor;
  gl_Position = vec4(aPos.x * 2.0 / uSize.x - 1.0, 1.0 - aPos.y * 2.0 / uSize.y, 0.0, 1.0);
})";

// High precision where the device has it: texture coordinates into large atlases need it.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D uTex;
varying vec2 vUV;
varying vec4 vColor;
void main() {
  gl_FragColor = texture2D(uTex, vUV) * vColor;
})";

// Shared pages of small pictures: the size of a page, and the largest picture one takes (with
// its border): up to a quarter of its side, or a line of text up to half its width. Larger
// pictures have textures of their own.
constexpr int kPageSide = 1024;

// The border counts towards the limits: 254 x 254 takes 256 x 256 and fits, 510 x 126 takes 512 x
// 128 and fits, but 255 x 127 takes 257 x 129 and fails both tests.
bool fitsOnPage(int width, int height) {
  const int w = width + 2, h = height + 2;
  return (w <= kPageSide / 4 && h <= kPageSide / 4) || (w <= kPageSide / 2 && h <= kPageSide / 8);
}

// Indices are 16-bit in WebGL 1.
constexpr std::size_t kMaxBatchVertices = std::numeric_limits<std::uint16_t>::max();

// Returns 0, which is never a shader's name, after logging the compiler's message; link passes the
// failure on and create turns it into nullptr.
GLuint compile(GLenum type, const char* source) {
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (ok == 0) {
    char info[512] = {};
    glGetShaderInfoLog(s, sizeof info, nullptr, info);
    logf("web", "shader does not compile: %s", info);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

GLuint link() {
  const GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader);
  const GLuint fs = compile(GL_FRAGMENT_SHADER, kFragmentShader);
  if (vs == 0 || fs == 0) return 0;
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  // Locations take effect only at the next link, so they are bound before glLinkProgram. The
  // numbers 0, 1 and 2 are repeated in the constructor and in pointAttributes and must agree.
  glBindAttribLocation(p, 0, "aPos");
  glBindAttribLocation(p, 1, "aUV");
  glBindAttribLocation(p, 2, "aColor");
  glLinkProgram(p);
  // Shaders attached to a program are only marked for deletion here; GL frees them when the
  // program goes.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (ok == 0) {
    logf("web", "shaders do not link");
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

// One pixel with alpha 254 is enough to make the picture blend. The result is kept in the
// GlTexture, so the pixels are scanned once, at creation, and not at each draw.
bool allOpaque(int width, int height, const std::uint8_t* rgba) {
  const auto n = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  for (std::size_t i = 0; i < n; ++i) {
    if (rgba[i * 4 + 3] != 255) return false;
  }
  return true;
}

// Checks the whole vertex array, including vertices that no index uses, so an unused translucent
// vertex also keeps the draw in Blend.
bool opaqueColours(const Vertex* vertices, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (vertices[i].color.a != 255) return false;
  }
  return true;
}

}  // namespace

// Owns either a whole GL texture or a place on a shared page; place_.page is null in the first
// case. It holds the shelf weakly, so a texture may outlive its renderer, and it cannot be copied
// because two owners would release the same name or place twice.
class GlTexture : public Texture {
 public:
  /// A texture of its own.
  GlTexture(GLuint id, int w, int h, bool opaque, std::weak_ptr<GlRenderer::TextureShelf> shelf)
      : Texture(w, h), id_(id), opaque_(opaque), shelf_(std::move(shelf)) {}
  /// A place on a shared page.
  GlTexture(GlRenderer::PagePlace place, int w, int h, bool opaque,
            std::weak_ptr<GlRenderer::TextureShelf> shelf)
      : Texture(w, h),
        id_(place.page->id),
        opaque_(opaque),
        shelf_(std::move(shelf)),
        place_(place),
        u0_(static_cast<float>(place.rect.x + 1) / kPageSide),
        v0_(static_cast<float>(place.rect.y + 1) / kPageSide),
        uScale_(static_cast<float>(w) / kPageSide),
        vScale_(static_cast<float>(h) / kPageSide) {}
  ~GlTexture() override {
    const auto shelf = shelf_.lock();
    if (!shelf) return;  // the context, and the texture with it, is gone
    if (place_.page != nullptr) {
      // Queued triangles may still refer to this place. If it were free now, a picture made later
      // in the frame could be uploaded over it before flush draws them.
      if (shelf->inFrame) {
        shelf->releasedPlaces.push_back(place_);
      } else {
        place_.page->packer.release(place_.rect);
      }
    } else if (shelf->inFrame) {
      shelf->released.push_back(id_);
    } else {
      // GL unbinds a deleted texture, and a later glGenTextures may return the same name. Without
      // this reset bindTexture would take the new texture for the bound one and skip the bind.
      if (shelf->bound == id_) shelf->bound = 0;
      glDeleteTextures(1, &id_);
    }
  }
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;
  GLuint id() const { return id_; }
  /// Every pixel fully opaque.
  bool opaque() const { return opaque_; }
  /// Texture coordinates of the picture (0..1) as coordinates of its page.
  void toPage(Vertex* vertices, std::size_t count) const {
    if (place_.page == nullptr) return;
    for (std::size_t i = 0; i < count; ++i) {
      Vertex& v = vertices[i];
      // For a picture 30 wide at rect.x 0, u0_ is 1/1024 and uScale_ 30/1024, so u = 1 lands on
      // 31/1024, just inside the border. Clamping keeps coordinates beyond 0..1 from reaching
      // neighbours on the page, as edge clamping does for a texture of its own.
      v.u = u0_ + std::clamp(v.u, 0.0f, 1.0f) * uScale_;
      v.v = v0_ + std::clamp(v.v, 0.0f, 1.0f) * vScale_;
    }
  }

 private:
  GLuint id_;
  bool opaque_;
  std::weak_ptr<GlRenderer::TextureShelf> shelf_;
  GlRenderer::PagePlace place_{nullptr, {}};
  float u0_ = 0, v0_ = 0, uScale_ = 1, vScale_ = 1;
};

std::unique_ptr<GlRenderer> GlRenderer::create() {
  const GLuint program = link();
  if (program == 0) return nullptr;
  return std::unique_ptr<GlRenderer>(new GlRenderer(program));
}

GlRenderer::GlRenderer(GLuint program) : program_(program) {
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  // The one program, buffers and attribute layout stay bound for the renderer's life.
  glUseProgram(program_);
  sizeUniform_ = glGetUniformLocation(program_, "uSize");
  glUniform1i(glGetUniformLocation(program_, "uTex"), 0);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glActiveTexture(GL_TEXTURE0);
  // Pictures keep their own alpha (straight, not premultiplied), as on the desktop.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const std::uint8_t white[4] = {255, 255, 255, 255};
  // Made last, since it uses the texture unit and unpack alignment set above. At 1 x 1 it normally
  // goes on the first shared page, so untextured triangles can join a run with small pictures.
  white_ = textureFromPixels(1, 1, white);
}

GlRenderer::~GlRenderer() {
  // The white texture's destructor needs the shelf, so it goes first; inside a frame it may add to
  // the released list that is deleted next. Once the shelf is reset, textures still held elsewhere
  // find their weak pointer expired and make no GL calls.
  white_.reset();
  glDeleteTextures(static_cast<GLsizei>(shelf_->released.size()), shelf_->released.data());
  for (const auto& page : shelf_->pages) glDeleteTextures(1, &page->id);
  shelf_.reset();
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteProgram(program_);
}

namespace {

/// Fills the bound texture, for linear filtering with clamped edges (pictures of any size in
/// WebGL 1: no mipmaps), as the desktop's.
bool makeTexture(int width, int height, const std::uint8_t* rgba) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  return glGetError() == GL_NO_ERROR;
}

/// The picture with a border of one pixel, each border pixel a copy of the nearest edge pixel.
std::vector<std::uint8_t> withBorder(int width, int height, const std::uint8_t* rgba) {
  const auto w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
  std::vector<std::uint8_t> out((w + 2) * (h + 2) * 4);
  for (std::size_t y = 0; y < h + 2; ++y) {
    // Row 0 repeats the first picture row and row h + 1 the last: for h = 3, y = 0..4 reads rows
    // 0, 0, 1, 2, 2. The first and last pixel of each row are doubled likewise, which fills the
    // corners too.
    const std::size_t sy = y == 0 ? 0 : y > h ? h - 1 : y - 1;
    const std::uint8_t* src = rgba + sy * w * 4;
    std::uint8_t* dst = out.data() + y * (w + 2) * 4;
    std::memcpy(dst, src, 4);
    std::memcpy(dst + 4, src, w * 4);
    std::memcpy(dst + (w + 1) * 4, src + (w - 1) * 4, 4);
  }
  return out;
}

}  // namespace

// Tries the pages in order and takes the first with room, opening a new page only when none has
// any. On nullptr, textureFromPixels falls back to a separate texture.
TexturePtr GlRenderer::placeOnPage(int width, int height, const std::uint8_t* rgba, bool opaque) {
  if (!fitsOnPage(width, height)) return nullptr;
  std::optional<PagePlace> place;
  for (const auto& page : shelf_->pages) {
    if (const auto r = page->packer.allocate(width + 2, height + 2)) {
      place = PagePlace{page.get(), *r};
      break;
    }
  }
  if (!place) {
    // Pages are held by unique_ptr so that the AtlasPage pointers in textures and released places
    // stay valid when the vector of pages grows.
    auto page = std::make_unique<AtlasPage>(AtlasPage{0, ShelfPacker(kPageSide, kPageSide)});
    glGenTextures(1, &page->id);
    bindTexture(page->id);
    // Transparent until pictures are put on it.
    if (!makeTexture(kPageSide, kPageSide, nullptr)) {
      // Binding 0 first keeps shelf_->bound from naming a texture that is about to be deleted.
      bindTexture(0);
      glDeleteTextures(1, &page->id);
      return nullptr;
    }
    const auto r = page->packer.allocate(width + 2, height + 2);
    if (!r) return nullptr;
    place = PagePlace{page.get(), *r};
    shelf_->pages.push_back(std::move(page));
  }
  // rect covers the border as well, so the bordered copy goes exactly at its corner and the
  // picture itself starts one pixel further in, where GlTexture's u0_ and v0_ point.
  const std::vector<std::uint8_t> bordered = withBorder(width, height, rgba);
  bindTexture(place->page->id);
  glTexSubImage2D(GL_TEXTURE_2D, 0, place->rect.x, place->rect.y, width + 2, height + 2, GL_RGBA,
                  GL_UNSIGNED_BYTE, bordered.data());
  return std::make_shared<GlTexture>(*place, width, height, opaque, shelf_);
}

TexturePtr GlRenderer::textureFromPixels(int width, int height, const std::uint8_t* rgba) {
  if (width <= 0 || height <= 0 || rgba == nullptr) return nullptr;
  const bool opaque = allOpaque(width, height, rgba);
  if (TexturePtr onPage = placeOnPage(width, height, rgba, opaque)) return onPage;
  GLuint id = 0;
  glGenTextures(1, &id);
  bindTexture(id);
  if (!makeTexture(width, height, rgba)) {
    logf("web", "cannot make a %d x %d texture", width, height);
    bindTexture(0);
    glDeleteTextures(1, &id);
    return nullptr;
  }
  return std::make_shared<GlTexture>(id, width, height, opaque, shelf_);
}

TexturePtr GlRenderer::loadTexture(const std::string& fullPath) {
  const RgbaImage img = decodeImageFile(fullPath);
  if (img.pixels.empty()) return nullptr;
  return textureFromPixels(img.width, img.height, img.pixels.data());
}

TexturePtr GlRenderer::renderText(const std::string& text, const TextStyle& style) {
  const RgbaImage img = text_.render(text, style);
  if (img.pixels.empty()) return nullptr;
  return textureFromPixels(img.width, img.height, img.pixels.data());
}

void GlRenderer::beginFrame(int widthPixels, int heightPixels) {
  vertices_.clear();
  indices_.clear();
  runs_.clear();
  vertexBase_ = 0;
  // From here until flush, destroyed textures are parked and not freed.
  shelf_->inFrame = true;
  // The vertex shader divides by uSize, so an empty target is treated as one pixel. The stored
  // size starts at 0 x 0, so the first frame always sets the viewport and uniform.
  const int w = widthPixels > 0 ? widthPixels : 1, h = heightPixels > 0 ? heightPixels : 1;
  if (w != viewWidth_ || h != viewHeight_) {
    viewWidth_ = w;
    viewHeight_ = h;
    glViewport(0, 0, w, h);
    glUniform2f(sizeUniform_, static_cast<float>(w), static_cast<float>(h));
  }
  clearNeeded_ = true;
}

void GlRenderer::dropWhatIsCovered(const Vertex* vertices, int count, const int* indices,
                                   int indexCount, Mix mix) {
  if (mix != Mix::Replace ||
      !coversTarget(vertices, count, indices, indexCount, viewWidth_, viewHeight_)) {
    return;
  }
  // Nothing drawn so far can be seen, nor the clear: the picture is the frame's first draw.
  vertices_.clear();
  indices_.clear();
  runs_.clear();
  vertexBase_ = 0;
  clearNeeded_ = false;
}

void GlRenderer::setMix(Mix mix) {
  if (mixSet_ && mix == currentMix_) return;
  // GL_BLEND is switched only on moving into or out of Replace; Blend to Add changes just the
  // blend function. Until mixSet_ is true the stored mix says nothing about GL's state, so
  // everything is set.
  if (!mixSet_ || (mix == Mix::Replace) != (currentMix_ == Mix::Replace)) {
    if (mix == Mix::Replace) {
      glDisable(GL_BLEND);
    } else {
      glEnable(GL_BLEND);
    }
  }
  mixSet_ = true;
  currentMix_ = mix;
  // The desktop's two modes: alpha blending, and adding the picture's colour times its alpha.
  if (mix == Mix::Add) {
    // The separate alpha factors leave the target's alpha as it was when adding, while Blend
    // accumulates coverage in it.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  } else if (mix == Mix::Blend) {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

void GlRenderer::bindTexture(GLuint id) {
  if (id == shelf_->bound) return;
  shelf_->bound = id;
  glBindTexture(GL_TEXTURE_2D, id);
}

// WebGL 1 has no draw call with a base vertex, so a run whose indices count from a later vertex
// needs its attribute offsets moved instead. The offsets survive glBufferData, because they belong
// to the buffer name and not to its contents.
void GlRenderer::pointAttributes(std::size_t vertexBase) {
  if (pointed_ && vertexBase == pointedBase_) return;
  pointed_ = true;
  pointedBase_ = vertexBase;
  const auto at = [vertexBase](std::size_t field) {
    // With an array buffer bound, GL reads the pointer as a byte offset: base 100 gives 2000 plus
    // the field's offset, at 20 bytes a vertex.
    return reinterpret_cast<const void*>(vertexBase * sizeof(Vertex) + field);
  };
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, x)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, u)));
  // GL_TRUE scales the colour bytes to 0..1, so 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        at(offsetof(Vertex, color)));
}

void GlRenderer::drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount, BlendMode blend) {
  if (vertices == nullptr || vertexCount <= 0 || (indices != nullptr && indexCount < 3)) return;
  const auto* glTexture =
      dynamic_cast<const GlTexture*>(texture != nullptr ? texture : white_.get());
  // A picture made by another renderer cannot be drawn here (and must not become a white box).
  if (glTexture == nullptr) return;
  const auto count = static_cast<std::size_t>(vertexCount);
  if (count > kMaxBatchVertices) return;
  if (indices != nullptr) {
    // All indices are checked before anything is queued, so a bad draw is dropped whole and leaves
    // the frame's lists untouched.
    for (int i = 0; i < indexCount; ++i) {
      if (indices[i] < 0 || indices[i] >= vertexCount) return;  // nothing past the vertices
    }
  }
  // Without indices the vertices are taken in threes and a remainder is left out: 7 vertices give
  // 6 indices.
  const std::size_t listed =
      indices != nullptr ? static_cast<std::size_t>(indexCount) : count / 3 * 3;
  if (listed == 0) return;
  // Alpha blending of an opaque picture in opaque colours gives the picture itself.
  const Mix mix = blend == BlendMode::Additive                            ? Mix::Add
                  : glTexture->opaque() && opaqueColours(vertices, count) ? Mix::Replace
                                                                          : Mix::Blend;
  // Must precede the range and run logic below, since it may empty the lists and set vertexBase_
  // back to 0.
  dropWhatIsCovered(vertices, vertexCount, indices, indexCount, mix);
  // 16-bit indices reach this many vertices past the range's start; then a new range begins.
  if (vertices_.size() - vertexBase_ + count > kMaxBatchVertices) vertexBase_ = vertices_.size();
  if (runs_.empty() || runs_.back().texture != glTexture->id() || runs_.back().mix != mix ||
      runs_.back().vertexBase != vertexBase_) {
    // firstIndex is taken before this draw's indices are added. Only the last run is ever
    // extended, so each run's indices are contiguous and the drawing order is kept.
    runs_.push_back(Run{glTexture->id(), mix, indices_.size(), 0, vertexBase_});
  }
  const auto base = static_cast<std::uint16_t>(vertices_.size() - vertexBase_);
  vertices_.insert(vertices_.end(), vertices, vertices + count);
  // Converts the queued copies, leaving the caller's vertices alone. It follows the insert because
  // that may move the vector's storage.
  glTexture->toPage(vertices_.data() + vertices_.size() - count, count);
  if (indices != nullptr) {
    for (int i = 0; i < indexCount; ++i) {
      indices_.push_back(static_cast<std::uint16_t>(base + indices[i]));
    }
  } else {
    for (std::size_t i = 0; i < listed; ++i)
      indices_.push_back(static_cast<std::uint16_t>(base + i));
  }
  runs_.back().indexCount += listed;
}

// Clears unless a covering draw made that needless, uploads both lists once, then issues one draw
// call per run in queue order. A frame without triangles is still cleared.
void GlRenderer::flush() {
  if (clearNeeded_) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  if (!runs_.empty()) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint16_t)), indices_.data(),
                 GL_STREAM_DRAW);
    for (const Run& run : runs_) {
      pointAttributes(run.vertexBase);
      setMix(run.mix);
      bindTexture(run.texture);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_SHORT,
                     reinterpret_cast<const void*>(run.firstIndex * sizeof(std::uint16_t)));
    }
  }
  drawCallsLast_ = static_cast<int>(runs_.size());
  vertices_.clear();
  indices_.clear();
  runs_.clear();
  vertexBase_ = 0;
  // Cleared once the draws are issued, so textures destroyed from now on are freed directly, while
  // freeReleased deals with those parked during the frame.
  shelf_->inFrame = false;
  freeReleased();
}

// Runs only after the frame's draws have been issued. Places go back to their page's packer for
// reuse, while separate textures are deleted together in one call.
void GlRenderer::freeReleased() {
  for (const PagePlace& p : shelf_->releasedPlaces) p.page->packer.release(p.rect);
  shelf_->releasedPlaces.clear();
  std::vector<GLuint>& released = shelf_->released;
  if (released.empty()) return;
  for (const GLuint id : released) {
    // Done before the deletion for the same reason as in the destructor of GlTexture: the name may
    // come back for a different texture.
    if (id == shelf_->bound) shelf_->bound = 0;
  }
  glDeleteTextures(static_cast<GLsizei>(released.size()), released.data());
  released.clear();
}

}  // namespace eng::web
