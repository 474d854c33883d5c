/// @file headless_platform.cpp Injected events and their conversion to window pixels.
#include "headless/headless_platform.h"

#include "eng/engine.h"

namespace eng::headless {
namespace {

bool isTouch(PlatformEvent::Type t) {
  using T = PlatformEvent::Type;
  return t == T::TouchBegan || t == T::TouchMoved || t == T::TouchEnded;
}

}  // namespace

void HeadlessPlatform::queue(PlatformEvent::Type type, Vec2 design, Size size) {
  queue_.push_back(Pending{type, design, size});
}

void HeadlessPlatform::shortcut(Shortcut s) {
  queue_.push_back(Pending{PlatformEvent::Type::Shortcut, {}, {}, s});
}

void HeadlessPlatform::tap(Vec2 design) {
  touchDown(design);
  touchUp(design);
}

void HeadlessPlatform::setWindowSize(Size pixels) {
  window_ = pixels;
  queue(PlatformEvent::Type::Resized, {}, pixels);
}

View HeadlessPlatform::currentView() const {
  Engine* engine = Engine::current();
  if (engine != nullptr && &engine->platform() == this) return engine->director().getView();
  View view;
  view.setFrameSize(window_);
  return view;
}

void HeadlessPlatform::pollEvents(std::vector<PlatformEvent>& out) {
  // Converted now, in order, with the frame size the engine will have when it reaches each
  // event: a resize queued before a touch changes how that touch maps.
  View view = currentView();
  for (const Pending& p : queue_) {
    PlatformEvent e{p.type, {}, p.size};
    e.shortcut = p.shortcut;
    if (p.type == PlatformEvent::Type::Resized) view.setFrameSize(p.size);
    if (isTouch(p.type)) e.pixel = view.designToWindow(p.design);
    out.push_back(e);
  }
  queue_.clear();
}

}  // namespace eng::headless
