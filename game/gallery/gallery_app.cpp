/// @file gallery_app.cpp
#include "gallery/gallery_app.h"

#include "eng/director.h"
#include "eng/engine.h"
#include "eng/view.h"
#include "gallery/gallery_scene.h"
#include "shell/app_delegate.h"

bool GalleryApp::applicationDidFinishLaunching() {
  eng::Director& director = eng::Engine::get().director();
  // The view size and frame interval come from AppDelegate's constants and are set before the
  // scene is built and run.
  director.getView().setDesignResolutionSize(AppDelegate::DESIGN_WIDTH, AppDelegate::DESIGN_HEIGHT,
                                             eng::ResolutionPolicy::ShowAll);
  director.setAnimationInterval(AppDelegate::FRAME_INTERVAL);
  director.runWithScene(GalleryScene::createScene());
  return true;
}

void GalleryApp::applicationDidEnterBackground() {
  // Paired with applicationWillEnterForeground, which starts the animation again; the running
  // scene is not replaced in between.
  eng::Engine::get().director().stopAnimation();
}

void GalleryApp::applicationWillEnterForeground() {
  eng::Engine::get().director().startAnimation();
}
