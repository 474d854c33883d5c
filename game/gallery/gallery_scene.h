/// @file gallery_scene.h The art gallery: one page at a time, a skeleton in one skin playing each
/// of its animations in turn, or a picture, with its name written above it. A touch on the right
/// third of the screen shows the next page, on the left third the previous one, in the middle
/// (or the back key) jumps between the skeletons and the pictures.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "eng/label.h"
#include "eng/scene.h"
#include "eng/skeleton/skeleton_animation.h"
#include "gallery/gallery_pages.h"

class GalleryScene : public eng::Layer {
 public:
  static std::shared_ptr<eng::Scene> createScene();

  GalleryScene() = default;
  void init();
  void update(float dt) override;

  void showPage(std::size_t index);
  void buttonNext();
  void buttonPrevious();
  void buttonSection();
  void touchAt(eng::Vec2 location);

  std::size_t pageIndex() const { return indexPage; }
  const std::vector<gallery::GalleryPage>& pages() const { return arrPages; }
  /// The animation now playing on a skeleton page; empty on a picture page.
  std::string animationName() const;
  /// The warning line of the page ("missing: ..."), empty when nothing is missing.
  std::string missingText() const;

  /// Seconds an animation of the given length is shown before the next one starts.
  static float holdSeconds(float duration);

 private:
  void showSkeleton(const gallery::GalleryPage& page);
  void showPicture(const gallery::GalleryPage& page);
  void playAnimation(std::size_t index);
  void writeTitle();
  void writeMissing(const gallery::GalleryPage& page);

  std::vector<gallery::GalleryPage> arrPages;
  std::size_t indexPage = 0;
  std::shared_ptr<eng::Node> layerPage;
  eng::SkeletonAnimation* skeletonPage = nullptr;
  std::vector<std::string> arrAnimation;
  std::size_t indexAnimation = 0;
  float timeAnimation = 0;
  float timeAnimationHold = 0;
  eng::Label* labelTitle = nullptr;
  eng::Label* labelDetail = nullptr;
  /// Animations the game plays that the skeleton file lacks, in red; empty when none.
  eng::Label* labelMissing = nullptr;
};
