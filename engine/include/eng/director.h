/// @file director.h Runs one scene at a time and drives frames (see scheduler.h for the order).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "eng/clock.h"
#include "eng/input.h"
#include "eng/renderer.h"
#include "eng/scheduler.h"
#include "eng/types.h"
#include "eng/view.h"

namespace eng {

class Scene;

class Director {
 public:
  Director();
  ~Director();

  /// The process-wide director (owned by the Engine).
  static Director* getInstance();

  /// Starts the first scene.
  void runWithScene(std::shared_ptr<Scene> scene);
  /// Replaces the running scene at once (no transition) at the end of this frame's steps;
  /// the old scene leaves (onExit, its timers and actions stop) and is released.
  void replaceScene(std::shared_ptr<Scene> scene);
  Scene* getRunningScene() const { return running_.get(); }
  std::shared_ptr<Scene> getRunningSceneShared() const { return running_; }

  /// Stops / restarts the frame loop: while stopped frames neither advance time nor draw,
  /// but input and lifecycle events are still taken by the back end.
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }
  void setAnimationInterval(double seconds);
  Micros getAnimationInterval() const { return interval_; }
  /// Asks the program to end after this frame (the back end runs the background steps and
  /// flushes the store before it exits).
  void end() { ending_ = true; }
  bool isEnding() const { return ending_; }

  /// Engine time since start, whole microseconds; advances by the interval each frame.
  Micros getTotalTime() const { return total_; }
  std::uint64_t getTotalFrames() const { return frames_; }
  /// Design size (1280 x 768 once set).
  Size getWinSize() const;
  Size getVisibleSize() const { return getWinSize(); }
  Vec2 getVisibleOrigin() const { return {0, 0}; }

  View& getView() { return view_; }
  const View& getView() const { return view_; }
  Scheduler& getScheduler() { return scheduler_; }
  ActionManager& getActionManager() { return actions_; }
  EventDispatcher& getEventDispatcher() { return dispatcher_; }

  /// Thread-safe: queues fn to run on the main thread at the start of the next frame.
  void runOnMainThread(std::function<void()> fn);
  /// Whether the caller runs on the thread that created the director (the frame loop's).
  bool isMainThread() const { return std::this_thread::get_id() == mainThread_; }

  /// A tree drawn above every scene and kept across scene changes (a host's system overlay:
  /// banners, dialogs, toasts). It runs (timers, actions) from the moment it is set. While
  /// modal() answers true, touches and keys go only to getOverlayDispatcher() and the scene
  /// gets none; otherwise the overlay takes no input. nullptr removes it.
  void setOverlay(std::shared_ptr<Node> root, std::function<bool()> modal);
  Node* getOverlay() const { return overlay_.get(); }
  EventDispatcher& getOverlayDispatcher() { return overlayDispatcher_; }

  /// One frame: queued callbacks and the given input, then actions, steps, timers, scene
  /// replacement and drawing (when renderer is not null). Does nothing but deliver queued
  /// callbacks while the loop is stopped. records collects what is drawn when not null.
  struct InputEvent {
    enum class Type { TouchBegan, TouchMoved, TouchEnded, BackKey, Shortcut } type;
    Vec2 design;
    /// Shortcut: which one; it is delivered as a touch of its button (see input.h), never
    /// while a modal overlay takes the input.
    Shortcut shortcut = Shortcut::None;
  };
  void frame(const std::vector<InputEvent>& input, Renderer* renderer,
             std::vector<DrawRecord>* records);
  /// Called with every input event just before it goes to the running scene's listeners (not
  /// the events a modal overlay takes, nor any while the loop is stopped); nullptr removes it.
  using InputObserver = std::function<void(const InputEvent&)>;
  void setInputObserver(InputObserver observer) { inputObserver_ = std::move(observer); }
  /// Called at the start of every frame the loop runs, after the queued callbacks, with the
  /// frame's input events, which it may change before they are delivered (a recording played
  /// back puts its own in place of the player's); nullptr removes it.
  using InputSource = std::function<void(std::vector<InputEvent>&)>;
  void setInputSource(InputSource source) { inputSource_ = std::move(source); }
  /// Draws the running scene without advancing time.
  void drawScene(Renderer& renderer, std::vector<DrawRecord>* records);
  /// Whether the last frame() drew (false while the loop is stopped or without a renderer).
  bool drewLastFrame() const { return drew_; }

 private:
  void deliverQueued();
  void deliverInput(const std::vector<InputEvent>& input);
  void deliverEvent(const InputEvent& e);
  void deliverShortcut(Shortcut s);
  void applyPendingScene();
  /// Stops the timers, actions and listeners of every node of a tree that leaves for good.
  void cleanupTree(Node& root);

  View view_;
  Scheduler scheduler_;
  ActionManager actions_;
  EventDispatcher dispatcher_;
  std::shared_ptr<Scene> running_;
  std::shared_ptr<Scene> next_;
  bool animating_ = true;
  bool ending_ = false;
  Micros interval_ = kDefaultFrameInterval;
  Micros total_ = 0;
  std::uint64_t frames_ = 0;
  bool drew_ = false;
  std::mutex queueMutex_;
  std::vector<std::function<void()>> queue_;
  std::thread::id mainThread_ = std::this_thread::get_id();
  std::shared_ptr<Node> overlay_;
  std::function<bool()> overlayModal_;
  EventDispatcher overlayDispatcher_;
  bool overlayHadInput_ = false;
  InputObserver inputObserver_;
  InputSource inputSource_;
};

}  // namespace eng
