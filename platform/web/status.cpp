/// @file status.cpp tv_web_status(): one JSON object.
#include "web/status.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <string>

namespace eng::web {
namespace {

Engine* gEngine = nullptr;
WebPlatform* gPlatform = nullptr;
std::vector<Micros> gFrameTimes;
// About 80 minutes of frames; older ones are dropped when nobody collects them.
constexpr std::size_t kMaxFrameTimes = 200'000;

std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (const char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\u%04x", static_cast<unsigned>(c));
      out += esc;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  return buf;
}

std::string records(const std::vector<DrawRecord>& list) {
  std::string out = "[";
  for (const DrawRecord& r : list) {
    if (r.opacity == 0) continue;
    if (out.size() > 1) out += ",";
    // The middle of what it covers: where a finger touches it.
    const float x = r.bounds.origin.x + r.bounds.size.width / 2;
    const float y = r.bounds.origin.y + r.bounds.size.height / 2;
    out += "[" + quoted(r.kind) + "," + quoted(r.name) + "," + number(x) + "," + number(y) + "]";
  }
  return out + "]";
}

}  // namespace

void watchStatus(Engine& engine, WebPlatform& platform) {
  gEngine = &engine;
  gPlatform = &platform;
}

void recordFrameTime(Micros took) {
  if (gFrameTimes.size() >= kMaxFrameTimes) gFrameTimes.clear();
  gFrameTimes.push_back(took);
}

}  // namespace eng::web

/// The status as JSON, valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tv_web_status() {
  using namespace eng::web;
  static std::string out;
  if (gEngine == nullptr || gPlatform == nullptr) return "{}";
  eng::Director& d = gEngine->director();
  const eng::Rect vp = d.getView().getViewportRect();
  const eng::Size win = gPlatform->windowSize();
  out = "{\"frames\":" + std::to_string(d.getTotalFrames()) +
        ",\"micros\":" + std::to_string(d.getTotalTime()) +
        ",\"animating\":" + (d.isAnimating() ? "true" : "false") +
        ",\"hidden\":" + (gPlatform->hidden() ? "true" : "false") + ",\"canvas\":[" +
        number(win.width) + "," + number(win.height) + "]" + ",\"viewport\":[" +
        number(vp.origin.x) + "," + number(vp.origin.y) + "," + number(vp.size.width) + "," +
        number(vp.size.height) + "]" + ",\"records\":" + records(gEngine->lastFrameRecords()) + "}";
  return out.c_str();
}

/// The frame times kept since the last call, microseconds, as a JSON array; valid until the next
/// call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tv_web_frame_times() {
  static std::string out;
  out = "[";
  for (const eng::Micros t : eng::web::gFrameTimes) {
    if (out.size() > 1) out += ",";
    out += std::to_string(t);
  }
  out += "]";
  eng::web::gFrameTimes.clear();
  return out.c_str();
}
