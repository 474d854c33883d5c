/// @file scene.cpp Scenes, full-screen layers and colour layers.
#include "eng/scene.h"

#include "draw_walk.h"
#include "eng/renderer.h"
#include "view_query.h"

namespace eng {

std::shared_ptr<Camera> Camera::create() {
  return std::make_shared<Camera>();
}

Scene::Scene() {
  // With the anchor ignored for position, a scene at (0, 0) has its corner on the origin, yet
  // scale and rotation still work about the centre: at 800 by 600, the point (400, 300) stays put.
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(currentDesignSize());
  auto camera = Camera::create();
  // The plain pointer is read before the move empties the shared one; camera_ does not own the
  // camera.
  camera_ = camera.get();
  addChild(std::move(camera));
}

std::shared_ptr<Scene> Scene::create() {
  return std::shared_ptr<Scene>(new Scene());
}

Layer::Layer() {
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(currentDesignSize());
}

std::shared_ptr<Layer> Layer::create() {
  return std::shared_ptr<Layer>(new Layer());
}

std::shared_ptr<LayerColor> LayerColor::create(Color4B color) {
  const Size s = currentDesignSize();
  return create(color, s.width, s.height);
}

std::shared_ptr<LayerColor> LayerColor::create(Color4B color, float width, float height) {
  auto layer = std::shared_ptr<LayerColor>(new LayerColor());
  layer->setContentSize(Size(width, height));
  layer->setColor({color.r, color.g, color.b});
  // The fill's alpha is kept as the node's opacity, not in the colour, and draw puts the two
  // together again.
  layer->setOpacity(color.a);
  // The alpha belongs to the fill: a dimmed panel's buttons stay opaque.
  layer->setCascadeOpacityEnabled(false);
  return layer;
}

void LayerColor::draw(DrawContext& ctx, const Affine& world, std::uint8_t opacity) {
  const Size s = getContentSize();
  const Color3B c = getDisplayedColor();
  // A fully transparent layer skips the quad but is still recorded below, with opacity 0.
  if (opacity > 0) {
    ctx.drawQuad(nullptr, Rect{}, Rect(0, 0, s.width, s.height), world, {c.r, c.g, c.b, opacity},
                 BlendMode::Normal);
  }
  recordDraw(ctx, *this, world, opacity, "");
}

}  // namespace eng
