/*
 * Checks what the director does in a frame and in which order: queued callbacks, input, actions,
 * steps, timers, scene replacement, drawing. Scenes, nodes and the renderer write to a shared log,
 * and the tests compare that log as a whole, so an extra or misplaced entry fails too. Later cases
 * cover the stopped loop, the frame interval, paced trees that go through several runs in one
 * shown frame, and shortcuts that act as touches. The tests advance time only by running frames,
 * each 25,000 microseconds long unless a test changes the interval.
 */
#include "eng/director.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "eng/actions.h"
#include "eng/input.h"
#include "support/fake_platform.h"
#include "support/frame_fixture.h"

namespace {

using enginetest::FrameFixture;
using Log = std::vector<std::string>;

/// A scene that notes when it enters and leaves.
class NotingScene : public eng::Scene {
 public:
  // The log is held by pointer and written to on exit, so it must outlive the scene.
  NotingScene(Log& log, std::string name) : log_(&log), name_(std::move(name)) {}
  void onEnter() override {
    eng::Scene::onEnter();
    log_->push_back("enter " + name_);
  }
  void onExit() override {
    log_->push_back("exit " + name_);
    eng::Scene::onExit();
  }

 private:
  Log* log_;
  std::string name_;
};

// Logs each per-frame step it gets; it gets none until scheduleUpdate is called on it.
class Stepper : public eng::Node {
 public:
  explicit Stepper(Log& log) : log_(&log) {}
  void update(float) override { log_->push_back("update"); }

 private:
  Log* log_;
};

/// Outlives the director, which lets the running scene exit when it goes.
struct Notes {
  Log log;
  enginetest::FrameCountingRenderer renderer;
};

// Notes is the first base, so it is built before the fixture and destroyed after it. A scene that
// exits while the director goes down can therefore still write to the log.
class DirectorTest : protected Notes, public FrameFixture {
 protected:
  using In = eng::Director::InputEvent;
};

TEST_F(DirectorTest, AFrameRunsInputActionsStepsTimersReplacementThenDraws) {
  // Puts "draw" into the same log, so that its place after the scene swap can be checked.
  renderer.log = &log;
  auto node = addNode();
  // Scheduled before the per-frame step, yet runs after it.
  node->schedule([&](float) { log.push_back("timer"); }, 0.025f, "t");
  auto stepper = std::make_shared<Stepper>(log);
  scene->addChild(stepper);
  stepper->scheduleUpdate();
  node->runAction(eng::CallFunc::create([&] { log.push_back("action"); }));
  auto listener = eng::TouchListener::create();
  listener->onTouchBegan = [&](eng::Touch&) {
    log.push_back("touch");
    return false;
  };
  director.getEventDispatcher().addTouchListener(listener, node.get());
  director.runOnMainThread([&] { log.push_back("queued"); });
  node->scheduleOnce(
      [&](float) {
        // Only a request: "asked" is logged before "enter next", since the swap waits until the
        // timers are done.
        director.replaceScene(std::make_shared<NotingScene>(log, "next"));
        log.push_back("asked");
      },
      0.0f, "swap");

  director.frame({{In::Type::TouchBegan, {10, 10}}}, &renderer, nullptr);
  EXPECT_EQ(log,
            (Log{"queued", "touch", "action", "update", "timer", "asked", "enter next", "draw"}));
}

TEST_F(DirectorTest, ReplacementTakesEffectAtTheEndOfTheFrameAndReleasesTheOldScene) {
  auto first = std::make_shared<NotingScene>(log, "first");
  director.replaceScene(first);
  frames(1);
  EXPECT_EQ(director.getRunningScene(), first.get());

  auto node = eng::Node::create();
  first->addChild(node);
  bool later = false;
  node->scheduleOnce(
      [&](float) { director.replaceScene(std::make_shared<NotingScene>(log, "second")); }, 0.0f,
      "a");
  node->scheduleOnce([&](float) { later = true; }, 0.0f, "b");  // same frame, still runs
  int afterSwap = 0;
  node->schedule([&](float) { ++afterSwap; }, 0.0f, "c");
  // An action that never ends by itself; if the old scene's actions were not dropped with it, this
  // one could keep the node in use.
  node->runAction(eng::RepeatForever::create(eng::DelayTime::create(0.1f)));
  std::weak_ptr<eng::Scene> oldScene = first;
  // The test gives up its own references, so that anything still holding the scene afterwards
  // would be the engine.
  first.reset();
  node.reset();
  log.clear();

  frames(1);
  EXPECT_TRUE(later);
  // Timer "c" still ran in the frame that asked for the swap, and the count stays at 1 through the
  // two frames after it.
  EXPECT_EQ(afterSwap, 1);
  EXPECT_EQ(log, (Log{"exit first", "enter second"}));
  // Its timers and its never-ending action are gone, and so is the scene.
  EXPECT_TRUE(oldScene.expired());
  frames(2);
  EXPECT_EQ(afterSwap, 1);
}

TEST_F(DirectorTest, OnlyTheLastReplacementOfAFrameEnters) {
  director.replaceScene(std::make_shared<NotingScene>(log, "a"));
  director.replaceScene(std::make_shared<NotingScene>(log, "b"));
  frames(1);
  // Scene "a" neither enters nor exits, as the second request replaces the first before the frame
  // ends.
  EXPECT_EQ(log, (Log{"enter b"}));
}

TEST_F(DirectorTest, MainThreadCallbacksFromAnotherThreadRunAtTheStartOfTheNextFrame) {
  int ranInFrame = -1;
  std::thread other([&] { director.runOnMainThread([&] { ranInFrame = frameNo(); }); });
  // Joined first, so the -1 below shows that the callback waits for a frame and does not run on
  // the calling thread.
  other.join();
  EXPECT_EQ(ranInFrame, -1);
  frames(1);
  // Delivered first thing in the frame, before the frame count moves on.
  EXPECT_EQ(ranInFrame, 0);
  director.runOnMainThread([&] {
    // The outer callback runs at frame count 1 and only queues the inner one, so the value stays 0
    // after that frame. The inner one runs a frame later, at count 2.
    director.runOnMainThread([&] { ranInFrame = frameNo(); });  // queued from a callback
  });
  frames(1);
  EXPECT_EQ(ranInFrame, 0);
  frames(1);
  EXPECT_EQ(ranInFrame, 2);
}

TEST_F(DirectorTest, StoppedLoopDeliversQueuedCallbacksButNeitherAdvancesNorDraws) {
  auto node = addNode();
  int fired = 0;
  node->schedule([&](float) { ++fired; }, 0.0f, "k");
  director.stopAnimation();
  bool queued = false;
  director.runOnMainThread([&] { queued = true; });
  // No time passes in these five frames, so after the restart the total is one frame's 25,000
  // microseconds, not six times that.
  for (int i = 0; i < 5; ++i) director.frame({}, &renderer, nullptr);
  EXPECT_TRUE(queued);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(director.getTotalTime(), 0);
  EXPECT_EQ(renderer.framesBegun, 0);
  EXPECT_FALSE(director.drewLastFrame());

  director.startAnimation();
  director.frame({}, &renderer, nullptr);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(director.getTotalTime(), 25'000);
  EXPECT_EQ(renderer.framesBegun, 1);
  EXPECT_TRUE(director.drewLastFrame());
}

TEST_F(DirectorTest, TheIntervalSetsEachFramesLength) {
  director.setAnimationInterval(0.05);
  frames(3);
  // Three frames of 0.05 s give 3 * 50,000 microseconds.
  EXPECT_EQ(director.getTotalTime(), 150'000);
  director.setAnimationInterval(0);  // refused
  director.setAnimationInterval(-1);
  // Zero and negative intervals leave the former value in place.
  EXPECT_EQ(director.getAnimationInterval(), 50'000);
}

TEST_F(DirectorTest, DrawingUsesTheWindowSizeAndRecordsOnlyTheLastFrame) {
  director.getView().setFrameSize({1920, 1080});
  director.getView().setDesignResolutionSize(1280, 768, eng::ResolutionPolicy::ShowAll);
  // Starts with a stale record, so that an empty list afterwards proves it was cleared.
  std::vector<eng::DrawRecord> records{eng::DrawRecord{}};
  director.drawScene(renderer, &records);
  EXPECT_EQ(renderer.lastWidth, 1920);
  EXPECT_EQ(renderer.lastHeight, 1080);
  EXPECT_TRUE(records.empty());  // an empty scene draws nothing; the stale record is gone
  EXPECT_EQ(director.getWinSize(), eng::Size(1280, 768));
}

}  // namespace

/// A small world that notes, in order, what its timers and actions do: a 0.05 s step, a
/// per-frame step below it, an action that makes another timer when it ends, and a child that
/// keeps the shown pace (a read-out).
struct PacedWorld {
  // The timers refer to the log and to this object, so no frame may run them once either is gone.
  PacedWorld(eng::Scene& scene, Log& log) {
    world = eng::Node::create();
    scene.addChild(world);
    world->schedule([&log](float dt) { log.push_back("step " + std::to_string(dt)); }, 0.05f,
                    "step");
    auto unit = std::make_shared<Stepper>(log);
    world->addChild(unit);
    unit->scheduleUpdate();
    eng::Node* raw = unit.get();
    // 0.075 s is three frames of 25 ms. The timer made at the landing tests that a new timer
    // starts at the same point of the run whatever the pace.
    unit->runAction(eng::Sequence::create(
        {eng::DelayTime::create(0.075f), eng::CallFunc::create([raw, &log] {
           log.push_back("landed");
           raw->scheduleOnce([&log](float) { log.push_back("after"); }, 0.0f, "after");
         })}));
    hud = eng::Node::create();
    // A pace of its own, so that the one set on world is not inherited here.
    hud->setPace(1);
    world->addChild(hud);
    hud->schedule([this](float) { ++hudRuns; }, 0.0f, "hud");
  }
  eng::NodePtr world, hud;
  int hudRuns = 0;
};

TEST_F(DirectorTest, APacedTreeGoesThroughWhatTwoFramesGiveItAndItsReadOutOnce) {
  Log once;
  PacedWorld shown(*scene, once);
  // Eight frames at pace 1 cover 200 ms, as do four frames at pace 2 below, so both worlds must
  // log the same entries in the same order.
  frames(8);
  const int hudAtOne = shown.hudRuns;
  // Taken out of the scene, or it would go on adding to its log during the second part and spoil
  // the comparison.
  shown.world->removeFromParent();

  Log twice;
  PacedWorld fast(*scene, twice);
  fast.world->setPace(2);
  EXPECT_EQ(eng::Node::highestPace(), 2);
  const auto total = director.getTotalFrames();
  frames(4);
  EXPECT_EQ(twice, once);
  // The read-out runs once per shown frame: 4 times here against 8 before.
  EXPECT_EQ(fast.hudRuns * 2, hudAtOne);
  EXPECT_EQ(director.getTotalFrames(), total + 4);  // frames shown, not runs
}

TEST_F(DirectorTest, PaceIsInheritedClampedAndForgottenWithItsNode) {
  auto parent = addNode();
  auto child = eng::Node::create();
  parent->addChild(child);
  EXPECT_EQ(child->getPace(), 1);
  parent->setPace(9);
  // 9 is cut to the maximum, and the child, with no pace of its own, takes its parent's.
  EXPECT_EQ(child->getPace(), eng::Node::kMaxPace);
  EXPECT_EQ(eng::Node::highestPace(), eng::Node::kMaxPace);
  // A value set on the child itself wins over the inherited one.
  child->setPace(1);
  EXPECT_EQ(child->getPace(), 1);
  parent->setPace(0);
  EXPECT_EQ(eng::Node::highestPace(), 1);
  child->setPace(3);
  child->removeFromParent();
  // Drops the last reference; the 3 must not go on counting as the highest pace after its node is
  // gone.
  child.reset();
  EXPECT_EQ(eng::Node::highestPace(), 1);
}

TEST_F(DirectorTest, AShortcutTouchesTheMiddleOfItsShownButtonAndNoKeyListenerHearsIt) {
  auto button = addNode();
  button->setContentSize({40, 20});
  button->setPosition(100, 200);
  std::vector<eng::Vec2> touched;
  auto listener = eng::TouchListener::create();
  listener->onTouchBegan = [&](eng::Touch& t) {
    touched.push_back(t.getLocation());
    return true;
  };
  director.getEventDispatcher().addTouchListener(listener, button.get());
  auto keys = eng::KeyListener::create();
  keys->onKeyReleased = [&](eng::KeyCode) { log.push_back("key"); };
  director.getEventDispatcher().addKeyListener(keys, button.get());
  director.setInputObserver(
      [&](const In& e) { log.push_back(e.type == In::Type::TouchBegan ? "began" : "other"); });
  const In shortcut{In::Type::Shortcut, {}, eng::Shortcut::PageNext};

  director.frame({shortcut}, nullptr, nullptr);  // nothing bound yet
  button->bindShortcut(eng::Shortcut::PageNext);
  director.frame({shortcut}, nullptr, nullptr);
  // The middle of the button: 100 + 40 / 2 and 200 + 20 / 2.
  EXPECT_EQ(touched, (std::vector<eng::Vec2>{{120, 210}}));
  EXPECT_EQ(log, (Log{"began", "other"}));  // a touch began and ended, seen as such

  // A hidden button and then a modal overlay each keep the shortcut from touching, so the count
  // stays at 1.
  button->setVisible(false);
  director.frame({shortcut}, nullptr, nullptr);
  button->setVisible(true);
  director.setOverlay(eng::Node::create(), [] { return true; });  // a host dialog has the input
  director.frame({shortcut}, nullptr, nullptr);
  director.setOverlay(nullptr, nullptr);
  director.setInputObserver(nullptr);
  EXPECT_EQ(touched.size(), 1u);
}
