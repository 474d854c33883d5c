/// @file gl_renderer.cpp
#include "web/gl_renderer.h"

#include <cstddef>
#include <limits>

#include "eng/log.h"
#include "web/image_decode.h"

namespace eng::web {
namespace {

static_assert(sizeof(Vertex) == 20, "vertices are uploaded as they are");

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

// Indices are 16-bit in WebGL 1.
constexpr std::size_t kMaxBatchVertices = std::numeric_limits<std::uint16_t>::max();

class GlTexture : public Texture {
 public:
  GlTexture(GLuint id, int w, int h, std::weak_ptr<void> alive)
      : Texture(w, h), id_(id), alive_(std::move(alive)) {}
  ~GlTexture() override {
    if (!alive_.expired()) glDeleteTextures(1, &id_);
  }
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;
  GLuint id() const { return id_; }

 private:
  GLuint id_;
  std::weak_ptr<void> alive_;
};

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
  glBindAttribLocation(p, 0, "aPos");
  glBindAttribLocation(p, 1, "aUV");
  glBindAttribLocation(p, 2, "aColor");
  glLinkProgram(p);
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

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::create() {
  const GLuint program = link();
  if (program == 0) return nullptr;
  return std::unique_ptr<GlRenderer>(new GlRenderer(program));
}

GlRenderer::GlRenderer(GLuint program) : program_(program) {
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glUseProgram(program_);
  sizeUniform_ = glGetUniformLocation(program_, "uSize");
  glUniform1i(glGetUniformLocation(program_, "uTex"), 0);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  const auto offset = [](std::size_t o) { return reinterpret_cast<const void*>(o); };
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, x)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, u)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        offset(offsetof(Vertex, color)));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glActiveTexture(GL_TEXTURE0);
  // Pictures keep their own alpha (straight, not premultiplied), as on the desktop.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const std::uint8_t white[4] = {255, 255, 255, 255};
  white_ = textureFromPixels(1, 1, white);
}

GlRenderer::~GlRenderer() {
  alive_.reset();
  white_.reset();
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteProgram(program_);
}

TexturePtr GlRenderer::textureFromPixels(int width, int height, const std::uint8_t* rgba) {
  flush();  // the batch draws with the texture bound before this one
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  // Pictures of any size in WebGL 1: no mipmaps, edges clamped. Linear, as the desktop's.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  if (glGetError() != GL_NO_ERROR) {
    logf("web", "cannot make a %d x %d texture", width, height);
    glDeleteTextures(1, &id);
    return nullptr;
  }
  return std::make_shared<GlTexture>(id, width, height, alive_);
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
  batchVertices_.clear();
  batchIndices_.clear();
  batchTexture_ = 0;
  blendSet_ = false;
  drawCalls_ = 0;
  glViewport(0, 0, widthPixels, heightPixels);
  glUseProgram(program_);
  glUniform2f(sizeUniform_, static_cast<float>(widthPixels > 0 ? widthPixels : 1),
              static_cast<float>(heightPixels > 0 ? heightPixels : 1));
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void GlRenderer::setBlend(BlendMode blend) {
  if (blendSet_ && blend == currentBlend_) return;
  blendSet_ = true;
  currentBlend_ = blend;
  // The desktop's two modes: alpha blending, and adding the picture's colour times its alpha.
  if (blend == BlendMode::Additive) {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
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
    for (int i = 0; i < indexCount; ++i) {
      if (indices[i] < 0 || indices[i] >= vertexCount) return;  // nothing past the vertices
    }
  }
  if (glTexture->id() != batchTexture_ || blend != batchBlend_ ||
      batchVertices_.size() + count > kMaxBatchVertices) {
    flush();
    batchTexture_ = glTexture->id();
    batchBlend_ = blend;
  }
  const auto base = static_cast<std::uint16_t>(batchVertices_.size());
  batchVertices_.insert(batchVertices_.end(), vertices, vertices + count);
  if (indices != nullptr) {
    for (int i = 0; i < indexCount; ++i) {
      batchIndices_.push_back(static_cast<std::uint16_t>(base + indices[i]));
    }
  } else {
    for (std::size_t i = 0; i + 2 < count; i += 3) {
      for (std::size_t k = 0; k < 3; ++k) {
        batchIndices_.push_back(static_cast<std::uint16_t>(base + i + k));
      }
    }
  }
}

void GlRenderer::flush() {
  if (!batchIndices_.empty() && batchTexture_ != 0) {
    setBlend(batchBlend_);
    glBindTexture(GL_TEXTURE_2D, batchTexture_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batchVertices_.size() * sizeof(Vertex)),
                 batchVertices_.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(batchIndices_.size() * sizeof(std::uint16_t)),
                 batchIndices_.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batchIndices_.size()), GL_UNSIGNED_SHORT,
                   nullptr);
    ++drawCalls_;
  }
  batchVertices_.clear();
  batchIndices_.clear();
  drawCallsLast_ = drawCalls_;
}

}  // namespace eng::web
