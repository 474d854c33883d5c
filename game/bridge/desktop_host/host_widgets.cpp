/// @file host_widgets.cpp Shapes and texts of the desktop host.
#include "bridge/desktop_host/host_widgets.h"

#include <cmath>

#include "shell/game_font.h"

namespace hostui {

// Builds the rectangles, labels and square buttons of the host's panels and tests points against a
// square. A button handles no input itself: the overlay calls hits with the centre and half size
// it was drawn with, so the two must stay equal.
std::shared_ptr<eng::LayerColor> box(eng::Color4B colour, eng::Size size, eng::Vec2 centre) {
  auto b = eng::LayerColor::create(colour, size.width, size.height);
  b->setPosition(centre.x - size.width / 2, centre.y - size.height / 2);
  return b;
}

std::shared_ptr<eng::Label> text(const std::string& s, float size, eng::Vec2 centre) {
  auto l =
      eng::Label::createWithTTF(s, shell::kGameFont, size, eng::Size(0, 0), eng::TextAlign::Center);
  l->setPosition(centre);
  l->enableOutline(eng::Color4B{20, 20, 30, 255}, 2);
  return l;
}

std::shared_ptr<eng::LayerColor> button(const std::string& caption, eng::Color4B colour,
                                        eng::Vec2 centre, float half) {
  auto b = box(colour, eng::Size(2 * half, 2 * half), centre);
  auto l = text(caption, 22, eng::Vec2{half, half});  // "Cancel" clear of the edges
  b->addChild(l);
  return b;
}

bool hits(eng::Vec2 p, eng::Vec2 centre, float half) {
  // The edges count: with centre 520 and half 50, x from 470 to 570 is inside.
  return std::abs(p.x - centre.x) <= half && std::abs(p.y - centre.y) <= half;
}

}  // namespace hostui
