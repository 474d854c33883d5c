/// @file test_app.h A small application for back-end tests: one scene whose layer records every
/// touch it receives (in design units) and every lifecycle call.
#pragma once

#include <vector>

#include "eng/application.h"
#include "eng/director.h"
#include "eng/engine.h"
#include "eng/input.h"
#include "eng/scene.h"

namespace platform_test {

class TestApp : public eng::Application {
 public:
  struct Touch {
    char phase;  // 'b'egan, 'm'oved, 'e'nded
    eng::Vec2 at;
  };

  bool applicationDidFinishLaunching() override {
    ++launches;
    eng::Director& d = eng::Engine::get().director();
    d.getView().setDesignResolutionSize(1280, 768, eng::ResolutionPolicy::ShowAll);
    d.setAnimationInterval(interval);
    auto scene = eng::Scene::create();
    auto layer = eng::Layer::create();
    auto touch = eng::TouchListener::create();
    touch->onTouchBegan = [this](eng::Touch& t) {
      touches.push_back({'b', t.getLocation()});
      return true;
    };
    touch->onTouchMoved = [this](eng::Touch& t) { touches.push_back({'m', t.getLocation()}); };
    touch->onTouchEnded = [this](eng::Touch& t) { touches.push_back({'e', t.getLocation()}); };
    d.getEventDispatcher().addTouchListener(touch, layer.get());
    auto key = eng::KeyListener::create();
    key->onKeyReleased = [this](eng::KeyCode) { ++backKeys; };
    d.getEventDispatcher().addKeyListener(key, layer.get());
    scene->addChild(layer);
    d.runWithScene(scene);
    return launchResult;
  }
  // As the game does: save, stop the frame loop; then the reverse.
  void applicationDidEnterBackground() override {
    ++backgrounds;
    eng::Engine::get().store().setIntegerForKey("saved", backgrounds);
    eng::Engine::get().director().stopAnimation();
  }
  void applicationWillEnterForeground() override {
    ++foregrounds;
    eng::Engine::get().director().startAnimation();
  }

  double interval = 0.025;
  bool launchResult = true;
  int launches = 0;
  int backgrounds = 0;
  int foregrounds = 0;
  int backKeys = 0;
  std::vector<Touch> touches;
};

}  // namespace platform_test
