/// @file scene.h Scenes, layers, colour layers and the camera node.
#pragma once

#include <memory>

#include "eng/node.h"

namespace eng {

/// The default camera a scene holds as its first child. It draws nothing.
class Camera : public Node {
 public:
  static std::shared_ptr<Camera> create();
  const char* kindName() const override { return "camera"; }
};

/// The root of a tree the director runs. A new scene holds the default camera as child 0.
class Scene : public Node {
 public:
  static std::shared_ptr<Scene> create();
  const char* kindName() const override { return "scene"; }
  Camera* getDefaultCamera() const { return camera_; }

 protected:
  Scene();

 private:
  Camera* camera_ = nullptr;
};

/// A full-screen container (content size = design size, anchor ignored: placed by its
/// bottom-left corner). Game scenes derive their main layer from it.
class Layer : public Node {
 public:
  static std::shared_ptr<Layer> create();
  const char* kindName() const override { return "layer"; }

 protected:
  Layer();
};

/// A solid rectangle of one colour.
class LayerColor : public Layer {
 public:
  static std::shared_ptr<LayerColor> create(Color4B color);
  static std::shared_ptr<LayerColor> create(Color4B color, float width, float height);
  const char* kindName() const override { return "colorlayer"; }
  void draw(DrawContext& ctx, const Affine& world, std::uint8_t opacity) override;

 protected:
  LayerColor() = default;
};

}  // namespace eng
