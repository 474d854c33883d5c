/// @file engine.cpp The engine's services and the frame a back end runs.
#include "eng/engine.h"

#include <cstdlib>

#include "eng/log.h"

namespace eng {

namespace {

Engine* gCurrent = nullptr;

std::unique_ptr<KeyValueStore> makeStore(const std::string& path) {
  // Without a path, values are kept in memory only.
  if (path.empty()) return std::make_unique<MemoryStore>();
  return openSqliteStore(path);
}

}  // namespace

Engine::Engine(Platform& platform, EngineOptions options)
    : platform_(&platform),
      files_(std::make_unique<FileUtils>()),
      store_(makeStore(options.storePath)),
      wallClock_(std::make_unique<SystemWallClock>()) {
  // Set before the services below are built, so get() already works during their construction,
  // though members not yet created are still null.
  gCurrent = this;
  if (!options.assetDir.empty()) files_->addSearchPath(options.assetDir);
  // The texture cache and the audio engine are both handed the file lookup by reference, so files_
  // has to exist before them and outlast them.
  textures_ = std::make_unique<TextureCache>(platform.renderer(), *files_);
  audio_ = std::make_unique<AudioEngine>(platform.audioDevice(), *files_);
  director_ = std::make_unique<Director>();
  // Gives the view a size at once; later changes come as Resized events.
  director_->getView().setFrameSize(platform.windowSize());
}

Engine::~Engine() {
  // The scenes go first, while every service they might touch on the way out still exists.
  director_.reset();
  // files_ is not reset here. It goes with the remaining members, after the two services that
  // refer to it.
  textures_.reset();
  audio_.reset();
  store_.reset();
  // If a newer engine has taken the place since, it stays current.
  if (gCurrent == this) gCurrent = nullptr;
}

Engine& Engine::get() {
  if (!gCurrent) {
    log("engine", "no engine is running");
    // The function returns a reference, so there is nothing to hand back without an engine.
    // Callers that can do without one use current().
    std::abort();
  }
  return *gCurrent;
}

Engine* Engine::current() {
  return gCurrent;
}

void Engine::setFiles(std::unique_ptr<FileUtils> f) {
  if (!f) return;
  files_ = std::move(f);
  // Both keep a reference to the file lookup; cached pictures may come from the old paths.
  textures_ = std::make_unique<TextureCache>(platform_->renderer(), *files_);
  // The device is taken from the old audio engine before the assignment destroys it, so the new
  // one carries on with the same device.
  audio_ = std::make_unique<AudioEngine>(audio_->device(), *files_);
}

bool Engine::launch(Application& app) {
  // Only the address is kept: app must outlive every later frame() and the shutdown() call.
  app_ = &app;
  app.initGLContextAttrs();
  return app.applicationDidFinishLaunching();
}

void Engine::frame() {
  events_.clear();
  platform_->pollEvents(events_);
  std::vector<Director::InputEvent> input;
  View& view = director_->getView();
  using In = Director::InputEvent::Type;
  // Touches and keys are only collected here and reach the director after the loop, while
  // application and window events act at once. A Background event therefore runs before a touch
  // that came ahead of it in the same frame.
  for (const PlatformEvent& e : events_) {
    switch (e.type) {
      case PlatformEvent::Type::TouchBegan:
        // Converted with the view as it is now, so a Resized event affects only the touches that
        // follow it in the list.
        input.push_back({In::TouchBegan, view.windowToDesign(e.pixel)});
        break;
      case PlatformEvent::Type::TouchMoved:
        input.push_back({In::TouchMoved, view.windowToDesign(e.pixel)});
        break;
      case PlatformEvent::Type::TouchEnded:
        input.push_back({In::TouchEnded, view.windowToDesign(e.pixel)});
        break;
      case PlatformEvent::Type::BackKey:
        input.push_back({In::BackKey, {}});
        break;
      case PlatformEvent::Type::Shortcut:
        input.push_back({In::Shortcut, {}, e.shortcut});
        break;
      case PlatformEvent::Type::PlayerLeft:
        if (app_) app_->applicationPlayerLeft();
        // A player leaving also counts as going to the background, so the application gets both
        // calls and the store is flushed.
        [[fallthrough]];
      case PlatformEvent::Type::Background:
        if (app_) app_->applicationDidEnterBackground();
        // Flushed after the application's call, so that what it stores there is written too.
        store_->flush();
        break;
      case PlatformEvent::Type::Foreground:
        if (app_) app_->applicationWillEnterForeground();
        break;
      case PlatformEvent::Type::Quit:
        // The loop does not stop here: remaining events are still handled and director_->frame is
        // still called. ended() reports true from now on.
        quit_ = true;
        director_->end();
        break;
      case PlatformEvent::Type::Resized:
        view.setFrameSize(e.size);
        break;
    }
  }
  // A null list turns recording off, so draw code skips building records nobody reads.
  std::vector<DrawRecord>* records = platform_->recordsDraws() ? &records_ : nullptr;
  director_->frame(input, &platform_->renderer(), records);
  // The director returns early when it is not animating; with nothing drawn, nothing is presented.
  if (director_->drewLastFrame()) platform_->present();
}

void Engine::shutdown() {
  if (shutDown_) return;
  // Set before the application is called, so a second shutdown(), even from inside that call, does
  // nothing.
  shutDown_ = true;
  if (app_) app_->applicationDidEnterBackground();
  store_->flush();
}

bool Engine::ended() const {
  return quit_ || director_->isEnding();
}

double wallTime() {
  // Goes through the engine's clock when there is one, so code asking for the time follows
  // whichever clock the engine holds; before or after its life the system clock answers.
  if (Engine* e = Engine::current()) return e->wallClock().now();
  return SystemWallClock().now();
}

}  // namespace eng
