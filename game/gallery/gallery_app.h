/// @file gallery_app.h The application object of `tarvelmont --gallery`: the game's view and
/// frame interval, with the gallery in place of the game.
#pragma once

#include "eng/application.h"

class GalleryApp : public eng::Application {
 public:
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
};
