/*
 * Checks who gets a touch or key and in what order. Listeners are tied to nodes, and a touch is
 * offered from the front-most node to the back; a listener that claims it gets the later moves and
 * the end, and one that also swallows it hides it from those behind. The fixture's listeners log
 * what they receive, and the tests compare the log. Further cases remove nodes from inside
 * handlers, while a touch is under way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/director.h"
#include "eng/input.h"
#include "eng/scene.h"
#include "support/engine_fixture.h"

namespace {

class DispatchTest : public enginetest::EngineFixture {
 protected:
  /// A node in parent with a listener that logs "<name>:<event>" and claims when told.
  std::shared_ptr<eng::TouchListener> listen(eng::Node& node, const std::string& name, bool claim,
                                             bool swallow) {
    auto l = eng::TouchListener::create();
    l->swallowTouches = swallow;
    // Name and claim are copied into the handlers, which run long after this helper has returned.
    l->onTouchBegan = [=, this](eng::Touch&) {
      log.push_back(name + ":began");
      return claim;
    };
    l->onTouchMoved = [=, this](eng::Touch& t) {
      log.push_back(name + ":moved@" + std::to_string(static_cast<int>(t.location.x)));
    };
    l->onTouchEnded = [=, this](eng::Touch&) { log.push_back(name + ":ended"); };
    dispatcher().addTouchListener(l, &node);
    // Returned so that a test can exchange a handler after the listener has been added.
    return l;
  }
  eng::NodePtr node(eng::Node& parent, int z = 0) {
    auto n = eng::Node::create();
    parent.addChild(n, z);
    return n;
  }
  // The end comes where the move went, at x 7, so logs with a move show "moved@7".
  void tap() {
    dispatcher().touchBegan({5, 5});
    dispatcher().touchMoved({7, 5});
    dispatcher().touchEnded({7, 5});
  }
  std::vector<std::string> log;
};

TEST_F(DispatchTest, FrontMostInDrawingOrderIsAskedFirst) {
  auto a = node(scene(), 0);
  auto b = node(scene(), 1);
  auto behindA = node(*a, -1);
  auto overA = node(*a, 5);
  listen(*a, "a", false, false);
  listen(*b, "b", false, false);
  listen(*behindA, "behindA", false, false);
  listen(*overA, "overA", false, false);
  listen(scene(), "scene", false, false);
  dispatcher().touchBegan({5, 5});
  // The drawing order reversed: scene, behindA, a, overA, b. It differs from the order in which
  // the listeners were added, so that order cannot pass by chance. Nobody claims, so everyone is
  // asked.
  EXPECT_EQ(log, (std::vector<std::string>{"b:began", "overA:began", "a:began", "behindA:began",
                                           "scene:began"}));
}

TEST_F(DispatchTest, ASwallowingClaimHidesTheTouchFromNodesBehind) {
  auto back = node(scene(), 0);
  auto front = node(scene(), 1);
  listen(*back, "back", true, true);
  listen(*front, "front", true, true);
  tap();
  // The back node would claim too but is not even asked, and so gets neither the move nor the end.
  EXPECT_EQ(log, (std::vector<std::string>{"front:began", "front:moved@7", "front:ended"}));
}

TEST_F(DispatchTest, ClaimsWithoutSwallowingShareTheTouch) {
  auto back = node(scene(), 0);
  auto mid = node(scene(), 1);
  auto front = node(scene(), 2);
  listen(*back, "back", true, false);
  listen(*mid, "mid", false, true);  // swallows, but does not claim: no effect
  listen(*front, "front", true, false);
  tap();
  // The middle node is asked once and declines, so it is left out of the move and the end.
  EXPECT_EQ(log,
            (std::vector<std::string>{"front:began", "mid:began", "back:began", "front:moved@7",
                                      "back:moved@7", "front:ended", "back:ended"}));
}

TEST_F(DispatchTest, HiddenPausedOrOffSceneNodesGetNothing) {
  auto hiddenParent = node(scene());
  auto underHidden = node(*hiddenParent);
  // Only the parent is hidden; the listener's own node is still set visible, so its ancestors must
  // be looked at as well.
  hiddenParent->setVisible(false);
  auto paused = node(scene());
  paused->pause();
  auto offScene = eng::Node::create();
  listen(*underHidden, "underHidden", true, false);
  listen(*paused, "paused", true, false);
  listen(*offScene, "offScene", true, false);
  tap();
  EXPECT_TRUE(log.empty());
  hiddenParent->setVisible(true);
  paused->resume();
  tap();
  // Exactly one end each: the first tap was not kept for later, and the second arrives once the
  // node is shown or resumed.
  EXPECT_EQ(std::count(log.begin(), log.end(), "underHidden:ended"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "paused:ended"), 1);
}

TEST_F(DispatchTest, AHandlerMayRemoveItsOwnNode) {
  auto back = node(scene(), 0);
  listen(*back, "back", true, true);
  eng::Node* raw = nullptr;
  {
    auto front = node(scene(), 1);
    raw = front.get();
    front->setTag(42);
    auto l = eng::TouchListener::create();
    l->onTouchBegan = [&](eng::Touch&) {
      raw->removeFromParent();  // the scene held the only reference
      // The node is read after it has left the scene, so the dispatcher must keep it alive until
      // the handler returns.
      log.push_back("front tag " + std::to_string(raw->getTag()));
      return true;
    };
    dispatcher().addTouchListener(l, raw);
  }
  tap();
  // The back node is still asked after the front one has gone, and gets the whole touch.
  EXPECT_EQ(log,
            (std::vector<std::string>{"front tag 42", "back:began", "back:moved@7", "back:ended"}));
}

TEST_F(DispatchTest, AClaimantRemovedMidTouchGetsNoMore) {
  auto back = node(scene(), 0);
  auto front = node(scene(), 1);
  listen(*back, "back", true, false);
  auto l = listen(*front, "front", true, false);
  // Set after the listener was added, so the dispatcher must use this same object and not a copy
  // of its handlers.
  l->onTouchMoved = [&](eng::Touch&) {
    log.push_back("front:moved");
    // The test still holds the node, so it is leaving the scene, not being destroyed, that ends
    // its share of the touch.
    back->removeFromParent();
  };
  tap();
  EXPECT_EQ(log,
            (std::vector<std::string>{"front:began", "back:began", "front:moved", "front:ended"}));
}

TEST_F(DispatchTest, BackKeyReachesRunningUnpausedListeners) {
  auto a = node(scene());
  auto b = node(scene());
  b->pause();
  int got = 0;
  for (eng::Node* n : {a.get(), b.get()}) {
    auto k = eng::KeyListener::create();
    // Any other key code adds 100, so a total of 1 means that one listener ran, and with the right
    // key.
    k->onKeyReleased = [&](eng::KeyCode code) { got += code == eng::KeyCode::Back ? 1 : 100; };
    dispatcher().addKeyListener(k, n);
  }
  dispatcher().keyReleased(eng::KeyCode::Back);
  // The paused node's listener heard nothing, or the total would be 2.
  EXPECT_EQ(got, 1);
}

}  // namespace
