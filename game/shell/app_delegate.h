/// @file app_delegate.h The application object the engine drives: surface attributes, launch,
/// and the background and foreground steps that save and restore the ad timer and the coins.
#pragma once

#include <memory>

#include "eng/application.h"

class AppDelegate : public eng::Application {
 public:
  static constexpr float DESIGN_WIDTH = 1280;
  static constexpr float DESIGN_HEIGHT = 768;
  static constexpr double FRAME_INTERVAL = 0.025;

  void initGLContextAttrs() override;
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  /// Leaving the window or page pauses a running battle; the phone's background does not.
  void applicationPlayerLeft() override;
  void applicationWillEnterForeground() override;
};

/// Keeps the one application object of the process; storing a new one deletes the earlier.
class AppOwner {
 public:
  AppOwner() = delete;
  static AppDelegate* store(std::unique_ptr<AppDelegate> app);
  static AppDelegate* get();
  static void release();
};

/// What the native entry point does first: one log line under "main", then a new application
/// object in the owner (replacing any earlier one).
AppDelegate& startApplication();
