/// @file application.h The application base: lifecycle callbacks the back end calls.
#pragma once

namespace eng {

class Application {
 public:
  Application();
  virtual ~Application();
  /// The one application of the process (the last constructed), or nullptr.
  static Application* getInstance();

  /// Asked before the view is created; set the surface bit depths with View::setGLContextAttrs.
  virtual void initGLContextAttrs() {}
  /// Called once when the engine is ready; return true on success.
  virtual bool applicationDidFinishLaunching() = 0;
  /// The program goes to the background (the player left its window or page, the system paused
  /// the activity) — and before it ends.
  virtual void applicationDidEnterBackground() = 0;
  /// The player left the program's window or page (it lost the input focus, was hidden or
  /// minimised), just before applicationDidEnterBackground. A phone pausing the activity is a
  /// plain background and does not come here.
  virtual void applicationPlayerLeft() {}
  /// The program comes back to the foreground.
  virtual void applicationWillEnterForeground() = 0;
};

}  // namespace eng
