/// @file host_overlay.cpp The overlay root, the banner, toasts and the modal input rules.
#include "bridge/desktop_host/host_overlay.h"

#include "bridge/desktop_host/host_widgets.h"
#include "eng/actions.h"
#include "eng/director.h"
#include "eng/input.h"

namespace {
// Keeps one overlay root in the running director and at most one modal panel above the game.
// openModal attaches the panel and stores its outcome; a touch, a key release or the video's clock
// ends in closeModal, which clears the state and then reports. Drawing order is banner 1, modal 2,
// toast 3, so a toast stays readable above a dialog.
constexpr eng::Vec2 kBannerCentre{640, 25};
constexpr eng::Size kBannerSize{400, 50};
constexpr eng::Vec2 kToastCentre{640, 110};
}  // namespace

eng::Node& HostOverlay::root() {
  eng::Director& director = *eng::Director::getInstance();
  eng::NodePtr current = root_.lock();
  // Both tests are needed: the weak pointer is empty once the node is gone, and the comparison
  // fails once the director holds another overlay.
  if (current && director.getOverlay() == current.get()) return *current;
  // A new director (or none handed over yet): a fresh, empty overlay.
  banner_.reset();
  modal_.reset();
  done_ = nullptr;
  auto fresh = eng::Node::create();
  root_ = fresh;
  director.setOverlay(fresh, [this] { return isModal(); });
  addTouchHandling(*fresh);
  return *fresh;
}

void HostOverlay::addTouchHandling(eng::Node& node) {
  eng::EventDispatcher& dispatcher = eng::Director::getInstance()->getOverlayDispatcher();
  auto touch = eng::TouchListener::create();
  touch->swallowTouches = true;
  touch->onTouchBegan = [this](eng::Touch& t) {
    touched(t.getLocation());
    return true;
  };
  dispatcher.addTouchListener(touch, &node);
  auto key = eng::KeyListener::create();
  key->onKeyReleased = [this](eng::KeyCode) {
    // Any released key, not just back, cancels the open panel.
    if (isModal()) closeModal(false);
  };
  dispatcher.addKeyListener(key, &node);
}

void HostOverlay::showBanner(bool show) {
  // Called before banner_ is tested, since a fresh root clears it and the banner must then be
  // built anew.
  eng::Node& r = root();
  if (show && !banner_) {
    banner_ = hostui::box(eng::Color4B{32, 36, 52, 235}, kBannerSize, kBannerCentre);
    banner_->addChild(hostui::text("Advertisement", 22, {kBannerSize.width / 2, 25}));
    r.addChild(banner_, 1);
  } else if (!show && banner_) {
    banner_->removeFromParent();
    banner_.reset();
  }
}

bool HostOverlay::bannerShown() const {
  return banner_ != nullptr;
}

void HostOverlay::toast(const std::string& message) {
  auto l = hostui::text(message, 28, kToastCentre);
  root().addChild(l, 3);
  l->runAction(eng::Sequence::create(
      {eng::DelayTime::create(2.0f), eng::FadeOut::create(0.5f), eng::RemoveSelf::create()}));
}

void HostOverlay::openModal(eng::NodePtr panel, Outcome done) {
  eng::Node& r = root();  // first: a fresh root forgets what was open
  modal_ = std::move(panel);
  done_ = std::move(done);
  r.addChild(modal_, 2);
}

void HostOverlay::closeModal(bool ok) {
  if (!modal_) return;
  modal_->removeFromParent();
  modal_.reset();
  countdown_.reset();
  video_ = false;
  // Cleared before the call: the outcome may open the next video or dialog.
  Outcome done = std::move(done_);
  // A moved-from std::function has an unspecified content, so it is emptied explicitly.
  done_ = nullptr;
  if (done) done(ok);
}

void HostOverlay::touched(eng::Vec2 p) {
  if (!modal_) return;
  if (video_) {
    if (hostui::hits(p, kCloseVideo, kButtonHalf)) closeModal(false);
    // Leaves before the store's buttons are tested, as a video has no Buy or Cancel.
    return;
  }
  if (hostui::hits(p, kBuy, kButtonHalf)) {
    closeModal(true);
  } else if (hostui::hits(p, kCancel, kButtonHalf)) {
    closeModal(false);
  }
}
