/*
 * Checks the observer that the director shows each input event to before the scene handles it. The
 * fixture lets the observer and a touch listener write to one log, so the order of the entries is
 * the order of delivery. Frames are run by hand with the events given to them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/director.h"
#include "eng/input.h"
#include "support/frame_fixture.h"

namespace {

using enginetest::FrameFixture;
using In = eng::Director::InputEvent;
using Log = std::vector<std::string>;

// The event type's number picks the name, so the table must keep the enum's order and serves just
// these four kinds. Coordinates are cut to whole numbers.
std::string describe(const In& e) {
  static const char* const kNames[] = {"began", "moved", "ended", "back"};
  return std::string(kNames[static_cast<int>(e.type)]) + " " +
         std::to_string(static_cast<int>(e.design.x)) + "," +
         std::to_string(static_cast<int>(e.design.y));
}

class InputObserverTest : public FrameFixture {
 protected:
  InputObserverTest() {
    node = addNode();
    auto touch = eng::TouchListener::create();
    // Claims the touch, so that its end is delivered too. No move handler is set, which is why the
    // scene logs nothing for the move.
    touch->onTouchBegan = [this](eng::Touch&) {
      log.push_back("scene began");
      return true;
    };
    touch->onTouchEnded = [this](eng::Touch&) { log.push_back("scene ended"); };
    director.getEventDispatcher().addTouchListener(touch, node.get());
    director.setInputObserver([this](const In& e) { log.push_back("seen " + describe(e)); });
  }
  // The observer writes to log through this, so it is taken out before log is destroyed.
  ~InputObserverTest() override { director.setInputObserver(nullptr); }

  eng::NodePtr node;
  Log log;
};

TEST_F(InputObserverTest, SeesEveryEventInOrderJustBeforeTheSceneGetsIt) {
  director.frame({{In::Type::TouchBegan, {10, 20}},
                  {In::Type::TouchMoved, {11, 21}},
                  {In::Type::TouchEnded, {12, 22}},
                  {In::Type::BackKey, {}}},
                 nullptr, nullptr);
  EXPECT_EQ(log, (Log{"seen began 10,20", "scene began", "seen moved 11,21", "seen ended 12,22",
                      "scene ended", "seen back 0,0"}));
}

TEST_F(InputObserverTest, SeesNothingWhileTheLoopIsStoppedOrAModalOverlayTakesTheInput) {
  director.stopAnimation();
  director.frame({{In::Type::TouchBegan, {1, 1}}}, nullptr, nullptr);
  director.startAnimation();
  bool modal = true;
  director.setOverlay(eng::Node::create(), [&modal] { return modal; });
  director.frame({{In::Type::TouchBegan, {2, 2}}}, nullptr, nullptr);
  EXPECT_TRUE(log.empty());

  modal = false;
  director.frame({{In::Type::BackKey, {}}}, nullptr, nullptr);
  // The back key stands alone here, so the two blocked touches were dropped, not kept for a later
  // frame.
  EXPECT_EQ(log, (Log{"seen back 0,0"}));
  // The overlay's question reads the local modal, so it must go before this function returns.
  director.setOverlay(nullptr, nullptr);
}

TEST_F(InputObserverTest, RemovedObserverSeesNoMore) {
  director.setInputObserver(nullptr);
  director.frame({{In::Type::TouchBegan, {3, 3}}}, nullptr, nullptr);
  EXPECT_EQ(log, (Log{"scene began"}));
}

}  // namespace
