/// @file progress_notice.cpp The unsaved-progress notice.
#include "scenes/common/progress_notice.h"

#include "eng/engine.h"
#include "eng/label.h"
#include "shell/game_font.h"

namespace progress {
namespace {

constexpr const char* kName = "progressNotice";
// Above every panel of the map and the shop, so a dialog cannot hide it.
constexpr int kZNotice = 100;

}  // namespace

void showNotice(eng::Node& scene) {
  if (eng::Engine::get().store().keepsProgress() || scene.getChildByName(kName)) return;
  auto label = eng::Label::createWithTTF(kNoticeText, shell::kGameFont, 22);
  // Above the banner strip, between the map's corner buttons and under the shop's cards.
  label->setPosition(640, 82);
  label->setColor({255, 120, 80});
  label->enableOutline({0, 0, 0, 255}, 2);
  label->setName(kName);
  scene.addChild(std::move(label), kZNotice);
}

}  // namespace progress
