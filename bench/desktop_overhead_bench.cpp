/// @file desktop_overhead_bench.cpp The engine's cost on top of SDL: frame times of the bench
/// tree drawn by the engine on the desktop back end, against a bare SDL loop submitting the
/// same triangles with the same pictures in the same order. Run it under a display (CI:
/// xvfb-run -a -s "-screen 0 1280x768x24"). Reported, not asserted; the goal is a ratio <= 1.2.
///   desktop_overhead_bench [data-dir] [frames]
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "bench_command_line.h"
#include "bench_tree.h"

#ifdef TARVELMONT_HAVE_DESKTOP
#include "desktop/desktop_platform.h"
#include "desktop/sdl_session.h"
#include "desktop/sdl_texture.h"

namespace {

using Clock = std::chrono::steady_clock;

/// One submitted draw call, kept for the bare loop.
struct Call {
  // Borrowed from the engine's texture, not owned: a Call may be replayed only while that texture
  // lives. Null means untextured triangles.
  SDL_Texture* texture;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  SDL_BlendMode blend;
};

/// Forwards to the desktop renderer and, when asked, keeps a copy of one frame's draw calls.
class TapRenderer : public eng::Renderer {
 public:
  explicit TapRenderer(eng::Renderer& inner) : inner_(&inner) {}
  eng::TexturePtr loadTexture(const std::string& p) override { return inner_->loadTexture(p); }
  eng::TexturePtr renderText(const std::string& t, const eng::TextStyle& s) override {
    return inner_->renderText(t, s);
  }
  void beginFrame(int w, int h) override {
    // Clearing at the start of a captured frame keeps the list to one frame, however long capture
    // stays on.
    if (capture) calls.clear();
    inner_->beginFrame(w, h);
  }
  void drawTriangles(const eng::Texture* texture, const eng::Vertex* v, int n, const int* idx,
                     int ni, eng::BlendMode blend) override {
    // The arrays belong to the caller, so they are copied before the call goes on. With capture
    // off, the tap adds only this test and a forwarding call to the engine's time.
    if (capture) keep(texture, v, n, idx, ni, blend);
    inner_->drawTriangles(texture, v, n, idx, ni, blend);
  }
  void endFrame() override { inner_->endFrame(); }

  bool capture = false;
  std::vector<Call> calls;

 private:
  void keep(const eng::Texture* texture, const eng::Vertex* v, int n, const int* idx, int ni,
            eng::BlendMode blend) {
    // The cast gives null both for no texture and for one that is not an SdlTexture; bareFrame
    // then draws the call untextured.
    const auto* t = dynamic_cast<const eng::desktop::SdlTexture*>(texture);
    Call c{t ? t->sdl() : nullptr, {}, {idx, idx + ni}, eng::desktop::sdlBlendMode(blend)};
    for (int i = 0; i < n; ++i) {
      c.vertices.push_back({{v[i].x, v[i].y},
                            {v[i].color.r, v[i].color.g, v[i].color.b, v[i].color.a},
                            {v[i].u, v[i].v}});
    }
    calls.push_back(std::move(c));
  }
  eng::Renderer* inner_;
};

class TapPlatform : public eng::Platform {
 public:
  explicit TapPlatform(eng::desktop::DesktopPlatform& p) : p_(&p), tap_(p.renderer()) {}
  const char* name() const override { return "desktop-tap"; }
  // Returns the tap's own type, which the override allows, so main can reach capture and calls
  // without a cast.
  TapRenderer& renderer() override { return tap_; }
  eng::AudioDevice& audioDevice() override { return p_->audioDevice(); }
  eng::Size windowSize() const override { return p_->windowSize(); }
  void pollEvents(std::vector<eng::PlatformEvent>& out) override { p_->pollEvents(out); }
  void present() override { p_->present(); }

 private:
  eng::desktop::DesktopPlatform* p_;
  TapRenderer tap_;
};

// Iterations run before any sample is kept, on both sides alike.
constexpr int kWarmUp = 100;

template <class Frame>
double timed(Frame frame) {
  const auto t0 = Clock::now();
  frame();
  return std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
}

void bareFrame(SDL_Renderer* r, const std::vector<Call>& calls) {
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  for (const Call& c : calls) {
    // SDL takes the blend mode from the texture for textured geometry and from the renderer
    // otherwise. It is set before each call because calls sharing a texture may blend differently.
    if (c.texture) {
      SDL_SetTextureBlendMode(c.texture, c.blend);
    } else {
      SDL_SetRenderDrawBlendMode(r, c.blend);
    }
    SDL_RenderGeometry(r, c.texture, c.vertices.data(), static_cast<int>(c.vertices.size()),
                       c.indices.data(), static_cast<int>(c.indices.size()));
  }
  SDL_RenderPresent(r);
}

}  // namespace

int main(int argc, char** argv) {
  bench::CommandLine line("desktop_overhead_bench", "[data-dir] [frames]",
                          "The engine's frame on the desktop back end against bare SDL.", 2);
  if (const int code = line.parse(argc, argv); code >= 0) return code;
  const std::string dir = line.pictureFolder(line.text(0, bench::dataDir()));
  const auto frameCount = line.count(1, 2000, 1, 100'000'000);
  if (dir.empty() || !frameCount) return 2;
  const int frames = static_cast<int>(*frameCount);
  // Declared first so that it is destroyed last, after the platform and its renderer.
  eng::desktop::SdlSession session;
  if (!session.ok()) return 1;
  // The window has the tree's design size, 1280 by 768.
  auto desktop = eng::desktop::DesktopPlatform::create({"bench", 1280, 768, false});
  if (!desktop) return 1;
  TapPlatform platform(*desktop);
  bench::TreeApp app;
  {
    // The inner block ends the engine before the app and the platform it refers to.
    eng::Engine engine(platform, eng::EngineOptions{dir, ""});
    if (!engine.launch(app)) return 1;
    platform.renderer().capture = true;
    // One frame is recorded, then capture goes off so that copying is never timed. The bare loop
    // repeats this still frame while the engine's tree keeps moving.
    engine.frame();
    platform.renderer().capture = false;
    const std::vector<Call> calls = platform.renderer().calls;
    // Both sides draw through this one SDL renderer, into the same window.
    SDL_Renderer* r = desktop->sdlRenderer().sdl();

    // Interleaved, so a drifting machine (or X server) weighs on both sides alike.
    std::vector<double> withEngine, bare;
    // With 2000 frames asked for, the loop runs 2100 times and keeps 2000 samples a side.
    for (int i = 0; i < frames + kWarmUp; ++i) {
      const double e = timed([&] { engine.frame(); });
      const double b = timed([&] { bareFrame(r, calls); });
      if (i < kWarmUp) continue;
      withEngine.push_back(e);
      bare.push_back(b);
    }

    const bench::Stats e = bench::stats(withEngine);
    const bench::Stats b = bench::stats(bare);
    std::printf("%zu draw calls a frame\n", calls.size());
    bench::print("engine frame (desktop)", e, withEngine.size());
    bench::print("bare SDL frame", b, bare.size());
    // Medians of 1200 and 1000 us give 1.200; a bare median of 0 prints 0.000 instead of dividing
    // by it.
    std::printf("overhead ratio (median engine / median bare): %.3f (goal <= 1.2)\n",
                b.median > 0 ? e.median / b.median : 0.0);
  }
  return 0;
}

#else

// The command line is still parsed, so --help, --version and bad options are handled as in the
// full build; otherwise it exits with 0 and measures nothing.
int main(int argc, char** argv) {
  bench::CommandLine line("desktop_overhead_bench", "[data-dir] [frames]",
                          "The engine's frame on the desktop back end against bare SDL.", 2);
  if (const int code = line.parse(argc, argv); code >= 0) return code;
  std::printf("desktop_overhead_bench: built without the desktop back end\n");
  return 0;
}

#endif
