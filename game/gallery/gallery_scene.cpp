/// @file gallery_scene.cpp
#include "gallery/gallery_scene.h"

#include <algorithm>
#include <cstdio>

#include "eng/director.h"
#include "eng/engine.h"
#include "eng/files.h"
#include "eng/input.h"
#include "eng/sprite.h"
#include "gallery/skeleton_catalogue.h"
#include "shell/game_font.h"
#include "shell/scene_builder.h"

namespace {

constexpr float kWidth = 1280;
constexpr float kGroundY = 200;
// Units stand on the ground line at twice their battle size, so their detail can be judged.
constexpr float kUnitScale = 2;
// Room a picture may fill between the labels, and the largest enlargement of a small one.
constexpr float kPictureWidth = 1180;
// Pictures are centred at y 370, so one of full height spans 90 to 650, between the hint at 22 and
// the detail line at 696.
constexpr float kPictureHeight = 560;
constexpr float kMaxPictureScale = 2;
// Above the background and ground line at depth 0, below the labels.
constexpr int kPageDepth = 1;
constexpr int kLabelDepth = 2;

std::shared_ptr<eng::Label> makeLabel(const std::string& text, float size, eng::Vec2 at,
                                      eng::Color3B colour) {
  auto label = eng::Label::createWithTTF(text, shell::kGameFont, size);
  label->setAnchorPoint({0.5f, 0.5f});
  label->setPosition(at);
  label->setColor(colour);
  return label;
}

}  // namespace

std::shared_ptr<eng::Scene> GalleryScene::createScene() {
  return shell::createLayerScene<GalleryScene>();
}

// Twice the length, but at least 1.5 s and at most 6 s, unless one full run takes longer. A length
// of 0.5 gives 1.5, 2 gives 4, 4 gives 6 and 10 gives 10.
float GalleryScene::holdSeconds(float duration) {
  if (duration <= 0) return 1.5f;
  return std::clamp(duration * 2, 1.5f, std::max(duration, 6.0f));
}

void GalleryScene::init() {
  addChild(eng::LayerColor::create({40, 44, 52, 255}), 0);
  auto ground = eng::LayerColor::create({90, 96, 110, 255}, kWidth, 2);
  ground->setPosition(0, kGroundY);
  addChild(ground, 0);
  auto title = makeLabel("", 28, {640, 734}, {255, 255, 255});
  // A plain pointer is enough, as the layer holds the label as its child; the other two labels are
  // kept the same way.
  labelTitle = title.get();
  addChild(title, kLabelDepth);
  auto detail = makeLabel("", 24, {640, 696}, {255, 214, 90});
  labelDetail = detail.get();
  addChild(detail, kLabelDepth);
  auto missing = makeLabel("", 22, {640, 660}, {255, 90, 80});
  labelMissing = missing.get();
  addChild(missing, kLabelDepth);
  addChild(makeLabel("left third: previous   right third: next   middle or back key: skeletons / "
                     "pictures",
                     18, {640, 22}, {170, 176, 190}),
           kLabelDepth);

  // The list is read once here. showPage writes to all three labels, so they must exist before the
  // first page is shown.
  arrPages = gallery::galleryPages(eng::Engine::get().files().getSearchPaths());
  showPage(0);
  scheduleUpdate();

  auto& dispatcher = eng::Engine::get().director().getEventDispatcher();
  auto touch = eng::TouchListener::create();
  touch->swallowTouches = true;
  touch->onTouchBegan = [this](eng::Touch& t) {
    // The page changes when the finger goes down; moving and lifting do nothing.
    touchAt(t.getLocation());
    return true;
  };
  touch->onTouchMoved = [](eng::Touch&) {};
  touch->onTouchEnded = [](eng::Touch&) {};
  dispatcher.addTouchListener(touch, this);
  auto keys = eng::KeyListener::create();
  // The key code is not looked at, so releasing any key changes the section.
  keys->onKeyReleased = [this](eng::KeyCode) { buttonSection(); };
  dispatcher.addKeyListener(keys, this);
}

// The borders lie at about 426.7 and 853.3: x 426 goes back, 427 to 853 changes section, 854 goes
// on.
void GalleryScene::touchAt(eng::Vec2 location) {
  if (location.x < kWidth / 3) {
    buttonPrevious();
  } else if (location.x > kWidth * 2 / 3) {
    buttonNext();
  } else {
    buttonSection();
  }
}

void GalleryScene::buttonNext() {
  // The check for an empty list also keeps the remainder from dividing by zero.
  if (!arrPages.empty()) showPage((indexPage + 1) % arrPages.size());
}

void GalleryScene::buttonPrevious() {
  // The size is added first because the index is unsigned and 0 - 1 would wrap round. With five
  // pages, page 0 leads to (0 + 5 - 1) % 5 = 4.
  if (!arrPages.empty()) showPage((indexPage + arrPages.size() - 1) % arrPages.size());
}

void GalleryScene::buttonSection() {
  // With one section the index stays the same, and the current page is simply built again.
  showPage(gallery::otherSection(arrPages, indexPage));
}

// Replaces the whole page layer. The old skeleton goes with it, so skeletonPage and arrAnimation
// must be cleared too, or update() would go on playing on a node of the removed page. A picture
// page leaves both empty.
void GalleryScene::showPage(std::size_t index) {
  if (layerPage) layerPage->removeFromParent();
  layerPage = eng::Node::create();
  addChild(layerPage, kPageDepth);
  skeletonPage = nullptr;
  arrAnimation.clear();
  labelMissing->setString("");
  indexPage = index;
  if (index >= arrPages.size()) {
    labelTitle->setString("no skeletons or pictures in the asset folder");
    labelDetail->setString("");
    return;
  }
  const gallery::GalleryPage& page = arrPages[index];
  if (page.kind == gallery::GalleryPage::Kind::Skeleton) {
    showSkeleton(page);
  } else {
    showPicture(page);
  }
}

void GalleryScene::showSkeleton(const gallery::GalleryPage& page) {
  auto node = eng::SkeletonAnimation::createWithJsonFile(page.file, page.atlas, 1.0f);
  // Centred skeletons are placed at mid-screen in their own size; the others stand on the ground
  // line, enlarged.
  node->setPosition(640, page.centred ? 384 : kGroundY);
  if (!page.centred) node->setScale(kUnitScale);
  skeletonPage = node.get();
  layerPage->addChild(node);
  if (node->isValid()) {
    // The slots are reset after the skin is set so that they take up the new skin's attachments.
    node->setSkin(page.skin);
    node->setSlotsToSetupPose();
    for (const eng::AnimationData& a : node->getSkeletonData()->animations())
      arrAnimation.push_back(a.name);
  }
  writeTitle();
  // Must come after arrAnimation is filled, since it compares against that list. For a skeleton
  // that does not load, every catalogued animation is reported missing.
  writeMissing(page);
  // playAnimation indexes the list without a check, so an empty one must stop here.
  if (arrAnimation.empty()) {
    labelDetail->setString(node->isValid() ? "no animations" : "does not load");
    return;
  }
  playAnimation(0);
}

void GalleryScene::showPicture(const gallery::GalleryPage& page) {
  auto sprite = eng::Sprite::create(page.file);
  sprite->setAnchorPoint({0.5f, 0.5f});
  sprite->setPosition(640, 370);
  const eng::Size size = sprite->getContentSize();
  char detail[64];
  // A picture without a size would make the scale divide by zero.
  if (size.width > 0 && size.height > 0) {
    // The smallest of the three factors fits both sides. A 2000 x 1000 picture gets min(0.59,
    // 0.56, 2) = 0.56, a 100 x 100 one min(11.8, 5.6, 2) = 2.
    sprite->setScale(
        std::min({kPictureWidth / size.width, kPictureHeight / size.height, kMaxPictureScale}));
    std::snprintf(detail, sizeof detail, "%d x %d", static_cast<int>(size.width),
                  static_cast<int>(size.height));
  } else {
    std::snprintf(detail, sizeof detail, "does not load");
  }
  layerPage->addChild(sprite);
  writeTitle();
  labelDetail->setString(detail);
}

void GalleryScene::writeTitle() {
  const gallery::GalleryPage& page = arrPages[indexPage];
  std::string text =
      std::to_string(indexPage + 1) + "/" + std::to_string(arrPages.size()) + "   " + page.file;
  if (page.kind == gallery::GalleryPage::Kind::Skeleton) text += "   skin " + page.skin;
  labelTitle->setString(text);
}

void GalleryScene::writeMissing(const gallery::GalleryPage& page) {
  const gallery::SkeletonEntry* entry = gallery::findSkeleton(page.file);
  if (entry == nullptr) return;
  std::string text;
  for (const std::string& name : entry->animations) {
    // If the game plays idle and die and the file holds just idle, the line reads "missing: die".
    if (std::find(arrAnimation.begin(), arrAnimation.end(), name) != arrAnimation.end()) continue;
    text += (text.empty() ? "missing: " : ", ") + name;
  }
  labelMissing->setString(text);
}

std::string GalleryScene::missingText() const {
  return labelMissing != nullptr ? labelMissing->getString() : std::string();
}

// Needs a loaded skeleton and an index within arrAnimation. The animation loops, so a 2 s one held
// for 4 s is seen twice before update() moves on.
void GalleryScene::playAnimation(std::size_t index) {
  indexAnimation = index;
  timeAnimation = 0;
  const std::string& name = arrAnimation[index];
  skeletonPage->setAnimation(0, name, true);
  const eng::AnimationData* a = skeletonPage->getSkeletonData()->findAnimation(name);
  const float duration = a != nullptr ? a->duration : 0;
  timeAnimationHold = holdSeconds(duration);
  char detail[160];
  std::snprintf(detail, sizeof detail, "%s   (%zu/%zu, %.2f s)", name.c_str(), index + 1,
                arrAnimation.size(), static_cast<double>(duration));
  labelDetail->setString(detail);
}

void GalleryScene::update(float dt) {
  // Also keeps the remainder below from dividing by zero.
  if (skeletonPage == nullptr || arrAnimation.empty()) return;
  timeAnimation += dt;
  if (timeAnimation < timeAnimationHold) return;
  // After the last animation the first follows; a lone animation starts over.
  playAnimation((indexAnimation + 1) % arrAnimation.size());
}

std::string GalleryScene::animationName() const {
  // showPage clears the list but leaves indexAnimation as it was, so the index has to be checked
  // against the new list.
  return skeletonPage != nullptr && indexAnimation < arrAnimation.size()
             ? arrAnimation[indexAnimation]
             : std::string();
}
