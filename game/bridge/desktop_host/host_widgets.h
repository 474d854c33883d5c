/// @file host_widgets.h The plain shapes and texts the desktop host draws with (no pictures: a
/// system overlay looks the same whatever game runs beneath it).
#pragma once

#include <memory>
#include <string>

#include "eng/label.h"
#include "eng/scene.h"

namespace hostui {

/// A rectangle of one colour centred on `centre`.
std::shared_ptr<eng::LayerColor> box(eng::Color4B colour, eng::Size size, eng::Vec2 centre);
/// A centred white label with a dark outline.
std::shared_ptr<eng::Label> text(const std::string& s, float size, eng::Vec2 centre);
/// A labelled square button of side 2 * half, centred on `centre`.
std::shared_ptr<eng::LayerColor> button(const std::string& caption, eng::Color4B colour,
                                        eng::Vec2 centre, float half);
/// Whether p is inside the square of side 2 * half centred on `centre`.
bool hits(eng::Vec2 p, eng::Vec2 centre, float half);

}  // namespace hostui
