/// @file director.cpp The director: the running scene, the frame loop and its order of work.
#include "eng/director.h"

#include "draw_walk.h"
#include "eng/scene.h"

namespace eng {

namespace {

Director* gInstance = nullptr;

/// Show all leaves bands beside or above and below the design area; whatever a scene draws
/// beyond its edges (a sprite scaled past the screen) is covered by black there.
void coverBands(Renderer& renderer, const View& view) {
  const Size px = view.getFrameSize();
  const Rect vp = view.getViewportRect();
  const auto band = [&renderer](float x0, float y0, float x1, float y1) {
    if (x1 <= x0 || y1 <= y0) return;
    const Color4B black{0, 0, 0, 255};
    const Vertex quad[4] = {
        {x0, y0, 0, 0, black}, {x1, y0, 0, 0, black}, {x1, y1, 0, 0, black}, {x0, y1, 0, 0, black}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    renderer.drawTriangles(nullptr, quad, 4, indices, 6, BlendMode::Normal);
  };
  band(0, 0, vp.minX(), px.height);
  band(vp.maxX(), 0, px.width, px.height);
  band(vp.minX(), 0, vp.maxX(), vp.minY());
  band(vp.minX(), vp.maxY(), vp.maxX(), px.height);
}

}  // namespace

Director::Director() {
  gInstance = this;
}

Director::~Director() {
  // Nodes released below may still ask for the director on their way out, so it stays the
  // instance until everything it holds is gone.
  if (running_ && running_->isRunning()) running_->onExit();
  setOverlay(nullptr, nullptr);
  actions_.clear();
  scheduler_.clear();
  next_.reset();
  running_.reset();
  actions_.clear();
  scheduler_.clear();
  if (gInstance == this) gInstance = nullptr;
}

Director* Director::getInstance() {
  return gInstance;
}

void Director::runWithScene(std::shared_ptr<Scene> scene) {
  if (!scene) return;
  if (running_) {
    replaceScene(std::move(scene));
    return;
  }
  running_ = std::move(scene);
  running_->onEnter();
}

void Director::replaceScene(std::shared_ptr<Scene> scene) {
  if (!scene || scene == running_ || scene == next_) return;
  if (!running_) {
    runWithScene(std::move(scene));
    return;
  }
  // A scene asked for earlier in the same frame never runs.
  if (next_) cleanupTree(*next_);
  next_ = std::move(scene);
}

void Director::setAnimationInterval(double seconds) {
  const Micros us = toMicros(seconds);
  if (us > 0) interval_ = us;
}

Size Director::getWinSize() const {
  return view_.getDesignResolutionSize();
}

void Director::runOnMainThread(std::function<void()> fn) {
  if (!fn) return;
  std::lock_guard<std::mutex> lock(queueMutex_);
  queue_.push_back(std::move(fn));
}

void Director::setOverlay(std::shared_ptr<Node> root, std::function<bool()> modal) {
  if (overlay_) {
    if (overlay_->isRunning()) overlay_->onExit();
    cleanupTree(*overlay_);
    overlayDispatcher_.removeListenersFor(overlay_.get());
  }
  overlay_ = std::move(root);
  overlayModal_ = std::move(modal);
  if (overlay_) overlay_->onEnter();
}

void Director::frame(const std::vector<InputEvent>& input, Renderer* renderer,
                     std::vector<DrawRecord>* records) {
  drew_ = false;
  // Whatever is created from here on starts counting next frame.
  actions_.beginFrame();
  scheduler_.beginFrame();
  deliverQueued();
  if (!animating_) return;
  if (inputSource_) {
    std::vector<InputEvent> changed = input;
    inputSource_(changed);
    deliverInput(changed);
  } else {
    deliverInput(input);
  }
  total_ += interval_;
  ++frames_;
  actions_.tick(interval_);
  scheduler_.tick(interval_);
  // Nodes of a higher pace run again, each run a frame of its own for them.
  for (int run = 2; run <= Node::highestPace() && !next_; ++run) {
    actions_.beginFrame();
    scheduler_.beginFrame();
    actions_.tick(interval_, run);
    scheduler_.tick(interval_, run);
  }
  applyPendingScene();
  if (renderer) drawScene(*renderer, records);
}

void Director::drawScene(Renderer& renderer, std::vector<DrawRecord>* records) {
  if (records) records->clear();
  const Size px = view_.getFrameSize();
  renderer.beginFrame(static_cast<int>(px.width), static_cast<int>(px.height));
  if (const std::shared_ptr<Scene> scene = running_) {
    DrawContext ctx(renderer, view_.designToWindowTransform(), view_.getScaleX(), records);
    // Show all covers the bands beside the design area, so nothing outside it is seen.
    const Size design = view_.getDesignResolutionSize();
    if (design.width > 0 && design.height > 0) {
      ctx.setVisibleArea(Rect(0, 0, design.width, design.height));
    }
    drawTree(*scene, ctx);
  }
  if (const std::shared_ptr<Node> overlay = overlay_) {
    DrawContext ctx(renderer, view_.designToWindowTransform(), view_.getScaleX(), records);
    drawTree(*overlay, ctx);
  }
  coverBands(renderer, view_);
  renderer.endFrame();
  drew_ = true;
}

void Director::deliverQueued() {
  std::vector<std::function<void()>> queued;
  {
    std::lock_guard<std::mutex> lock(queueMutex_);
    queued.swap(queue_);
  }
  // Run outside the lock: a callback may queue another one (it runs next frame).
  for (auto& fn : queued) fn();
}

void Director::deliverInput(const std::vector<InputEvent>& input) {
  for (const InputEvent& e : input) {
    if (e.type == InputEvent::Type::Shortcut) {
      deliverShortcut(e.shortcut);
    } else {
      deliverEvent(e);
    }
  }
}

void Director::deliverShortcut(Shortcut s) {
  // A host's dialog has the input: its buttons are not where the shortcut's is.
  if (overlay_ && overlayModal_ && overlayModal_()) return;
  const std::optional<Vec2> at = dispatcher_.shortcutPoint(s);
  if (!at) return;
  deliverEvent({InputEvent::Type::TouchBegan, *at});
  deliverEvent({InputEvent::Type::TouchEnded, *at});
}

void Director::deliverEvent(const InputEvent& e) {
  // Asked again for every event: a touch may open or close the overlay.
  const bool modal = overlay_ && overlayModal_ && overlayModal_();
  EventDispatcher& target = modal ? overlayDispatcher_ : dispatcher_;
  if (modal != overlayHadInput_) {
    // A touch held down when input changed hands ends for its old owner.
    (modal ? dispatcher_ : overlayDispatcher_).touchCancelled();
    overlayHadInput_ = modal;
  }
  if (!modal && inputObserver_) inputObserver_(e);
  switch (e.type) {
    case InputEvent::Type::TouchBegan:
      target.touchBegan(e.design);
      break;
    case InputEvent::Type::TouchMoved:
      target.touchMoved(e.design);
      break;
    case InputEvent::Type::TouchEnded:
      target.touchEnded(e.design);
      break;
    case InputEvent::Type::BackKey:
      target.keyReleased(KeyCode::Back);
      break;
    case InputEvent::Type::Shortcut:
      break;  // turned into touches before it gets here
  }
}

void Director::applyPendingScene() {
  if (!next_) return;
  std::shared_ptr<Scene> old = std::move(running_);
  running_ = std::move(next_);
  next_.reset();
  if (old) {
    if (old->isRunning()) old->onExit();
    cleanupTree(*old);
  }
  // The scene left goes before the new one enters, so what it alone held (its pictures) is
  // given back before the new scene makes its own.
  old.reset();
  running_->onEnter();
}

void Director::cleanupTree(Node& root) {
  scheduler_.unscheduleAll(&root);
  actions_.removeAllActionsFromTarget(&root);
  dispatcher_.removeListenersFor(&root);
  const std::vector<NodePtr> children = root.getChildren();
  for (const NodePtr& child : children) {
    if (child) cleanupTree(*child);
  }
}

}  // namespace eng
