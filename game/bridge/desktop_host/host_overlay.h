/// @file host_overlay.h What the desktop's own host draws above the game, like a phone's
/// system overlay: the banner advertisement, the rewarded video, the store's confirmation
/// dialog and toasts. The video and the dialog take every touch and the back key while open.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "eng/label.h"
#include "eng/node.h"

class HostOverlay {
 public:
  /// Reported once, when the video or the dialog closes.
  using Outcome = std::function<void(bool ok)>;

  /// The banner strip at the bottom centre, clear of every scene's buttons. Takes no input.
  void showBanner(bool show);
  bool bannerShown() const;
  /// A full-screen video with a countdown: watched to the end reports true, closed early
  /// (close button or back key) false. False (and nothing shown) while one is already open.
  bool playVideo(float seconds, Outcome done);
  /// A store confirmation of a coin pack: Buy reports true, Cancel (or back) false.
  bool confirmPurchase(int coins, float price, Outcome done);
  /// A short text near the bottom that fades out.
  void toast(const std::string& text);

  /// Whether the video or the dialog is open (the game gets no input meanwhile).
  bool isModal() const { return modal_ != nullptr; }
  /// The text of the open video's countdown or dialog, for tests and the log.
  std::string modalText() const;

  // Design positions of the buttons (tests touch them).
  static constexpr eng::Vec2 kCloseVideo{1220, 710};
  static constexpr eng::Vec2 kBuy{520, 290};
  static constexpr eng::Vec2 kCancel{760, 290};
  static constexpr float kButtonHalf = 50;  // half the width of a square hit area

 private:
  /// The overlay root of the running director, made (and handed to it) when missing.
  eng::Node& root();
  void openModal(eng::NodePtr panel, Outcome done);
  void closeModal(bool ok);
  void addTouchHandling(eng::Node& root);
  void touched(eng::Vec2 p);
  void tickVideo(float dt);

  std::weak_ptr<eng::Node> root_;
  eng::NodePtr banner_;
  eng::NodePtr modal_;
  Outcome done_;
  bool video_ = false;
  float videoLeft_ = 0;
  std::shared_ptr<eng::Label> countdown_;
};
