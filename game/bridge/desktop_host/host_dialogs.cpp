/// @file host_dialogs.cpp The rewarded video and the store's confirmation dialog.
#include <cmath>
#include <cstdio>

#include "bridge/desktop_host/host_overlay.h"
#include "bridge/desktop_host/host_widgets.h"

namespace {
// Builds the two modal panels and runs the video's clock. Each refuses to open while a modal is
// up; otherwise it fills a panel and passes it to openModal with the outcome to report. The video_
// flag then tells the touch code which buttons count.
constexpr eng::Color4B kBlue{40, 110, 200, 255};
constexpr eng::Color4B kGrey{110, 110, 120, 255};

std::string countdownText(float left) {
  // Rounded up, so 4.2 s left reads 5 and a time above zero never reads 0.
  return "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s";
}
}  // namespace

bool HostOverlay::playVideo(float seconds, Outcome done) {
  if (isModal()) return false;
  // The panel's lower left corner lies at 0,0, so positions inside it equal the overlay positions
  // that touched tests.
  auto panel = hostui::box(eng::Color4B{8, 10, 18, 240}, eng::Size(1280, 768), {640, 384});
  panel->addChild(hostui::text("Rewarded video", 44, {640, 470}));
  countdown_ = hostui::text(countdownText(seconds), 34, {640, 380});
  panel->addChild(countdown_);
  panel->addChild(hostui::button("X", kGrey, kCloseVideo, kButtonHalf));
  videoLeft_ = seconds;
  openModal(panel, std::move(done));
  video_ = true;
  panel->schedule([this](float dt) { tickVideo(dt); }, 0.0f, "video");
  return true;
}

void HostOverlay::tickVideo(float dt) {
  if (!video_) return;
  videoLeft_ -= dt;
  if (videoLeft_ <= 0) {
    // The outcome runs inside this call and may open a new video, so the old countdown must not be
    // updated after it.
    closeModal(true);
    return;
  }
  if (countdown_) countdown_->setString(countdownText(videoLeft_));
}

bool HostOverlay::confirmPurchase(int coins, float price, Outcome done) {
  if (isModal()) return false;
  auto panel = hostui::box(eng::Color4B{0, 0, 0, 170}, eng::Size(1280, 768), {640, 384});
  panel->addChild(hostui::box(eng::Color4B{36, 42, 64, 250}, eng::Size(600, 340), {640, 384}));
  char priceText[48];
  std::snprintf(priceText, sizeof priceText, "Price: $%.2f", static_cast<double>(price));
  panel->addChild(hostui::text("Store", 40, {640, 510}));
  panel->addChild(hostui::text(std::to_string(coins) + " coins", 34, {640, 440}));
  panel->addChild(hostui::text(priceText, 30, {640, 380}));
  panel->addChild(hostui::button("Buy", kBlue, kBuy, kButtonHalf));
  panel->addChild(hostui::button("Cancel", kGrey, kCancel, kButtonHalf));
  // Set explicitly, because root() does not clear the flag when it forgets an open video.
  video_ = false;
  openModal(panel, std::move(done));
  return true;
}

std::string HostOverlay::modalText() const {
  if (!modal_) return "";
  if (video_ && countdown_) return countdown_->getString();
  return "Store";
}
