/*
 * Tests the scene tree: child order, adding and removing, enter and exit notifications, inherited
 * look, and the cleanup that follows removal. The first groups build bare nodes without a scene
 * and compare child names or a shared log as plain strings. The cleanup tests use the engine
 * fixture, because actions, timers and touch listeners need a director, a dispatcher and a running
 * scene.
 */
#include "eng/node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/actions.h"
#include "eng/director.h"
#include "eng/input.h"
#include "support/engine_fixture.h"

namespace {

// Joins the child names in stored order, so that an expected order can be written as one short
// string.
std::string order(const eng::Node& parent) {
  std::string out;
  for (const eng::NodePtr& c : parent.getChildren()) out += c->getName();
  return out;
}

eng::NodePtr named(const std::string& name) {
  auto n = eng::Node::create();
  n->setName(name);
  return n;
}

TEST(NodeTreeTest, ChildrenSortByZThenInsertionOrder) {
  auto root = eng::Node::create();
  root->addChild(named("a"), 2);
  root->addChild(named("b"), -1);
  root->addChild(named("c"), 2);
  root->addChild(named("d"), 0);
  root->addChild(named("e"), -1);
  // By depth: b and e at -1, d at 0, a and c at 2, with equal depths in the order they were added.
  EXPECT_EQ(order(*root), "bedac");
}

TEST(NodeTreeTest, ReorderGoesBehindEqualsAlreadyThere) {
  auto root = eng::Node::create();
  for (const char* n : {"a", "b", "c"}) root->addChild(named(n), 1);
  root->reorderChild(root->getChildByName("a"), 1);  // same z: now the last of the z-1 group
  EXPECT_EQ(order(*root), "bca");
  // Setting the depth on the child itself must also move it within its parent's list.
  root->getChildByName("c")->setLocalZOrder(-5);
  EXPECT_EQ(order(*root), "cba");
  EXPECT_EQ(root->getChildByName("c")->getLocalZOrder(), -5);
}

// One move: the child to take, its new depth, and the names in order afterwards.
struct MoveCase {
  const char* child;
  int z;
  const char* order;
};

// Each row starts from a new tree and makes one move. Taking b to depth 2 puts it after d and e
// but before f, giving "acdebf". Moving a child to the depth it already has still sends it behind
// its equals, as with b at 1, and changes nothing if it was last there.
TEST(NodeTreeTest, ReorderAndRemoveFindTheChildAmongItsDepth) {
  // Depths: a 0, b c 1, d e 2, f 3.
  const MoveCase cases[] = {
      {"b", 1, "acbdef"}, {"c", 1, "abcdef"},  {"b", 2, "acdebf"}, {"e", 0, "aebcdf"},
      {"a", 3, "bcdefa"}, {"f", -1, "fabcde"}, {"d", 5, "abcefd"}, {"a", 0, "abcdef"},
      {"c", 2, "abdecf"}, {"e", 1, "abcedf"},
  };
  for (const MoveCase& c : cases) {
    auto root = eng::Node::create();
    const int depths[] = {0, 1, 1, 2, 2, 3};
    for (int i = 0; i < 6; ++i) root->addChild(named(std::string(1, char('a' + i))), depths[i]);
    root->reorderChild(root->getChildByName(c.child), c.z);
    EXPECT_EQ(order(*root), c.order) << c.child << " to " << c.z;
    // Removing the child straight after the move checks that it can be found at its new depth,
    // with the others left in order.
    root->getChildByName(c.child)->removeFromParent();
    std::string rest = c.order;
    rest.erase(rest.find(c.child[0]), 1);
    EXPECT_EQ(order(*root), rest) << c.child << " removed";
  }
  auto root = eng::Node::create();
  auto stranger = named("s");
  root->addChild(named("a"), 1);
  // The stranger gets neither added nor given a place by these calls, although both take any node
  // pointer.
  root->reorderChild(stranger.get(), 0);  // not a child: nothing happens
  root->removeChild(stranger.get());
  EXPECT_EQ(order(*root), "a");
}

TEST(NodeTreeTest, AddingRefusesSecondParentsAndCycles) {
  auto root = eng::Node::create();
  auto child = named("x");
  root->addChild(child);
  auto other = eng::Node::create();
  other->addChild(child);  // already has a parent
  EXPECT_EQ(other->getChildrenCount(), 0u);
  // The root has no parent here, so the refusal has to come from the check for cycles and not from
  // the check for a second parent.
  child->addChild(root);  // would be its own ancestor
  EXPECT_EQ(child->getChildrenCount(), 0u);
  root->addChild(nullptr);
  EXPECT_EQ(root->getChildrenCount(), 1u);
}

/// Logs its enter and exit, and can run code when it leaves.
class Probe : public eng::Node {
 public:
  // The log is borrowed, so it must outlive the probe. The tests declare it before their nodes,
  // which makes it the last to be destroyed.
  Probe(std::string id, std::vector<std::string>* log) : id_(std::move(id)), log_(log) {}
  // The base class enters the children first, so logging after it puts children ahead of their
  // parent.
  void onEnter() override {
    Node::onEnter();
    log_->push_back("enter " + id_);
  }
  // Logging and the hook come before the base class passes the exit on, so a parent is logged
  // ahead of its children.
  void onExit() override {
    log_->push_back("exit " + id_);
    if (onLeave) onLeave();
    Node::onExit();
  }
  // Optional; it runs in the middle of the exit and may change the tree.
  std::function<void()> onLeave;

 private:
  std::string id_;
  std::vector<std::string>* log_;
};

TEST(NodeTreeTest, EnterAndExitReachTheWholeSubtree) {
  std::vector<std::string> log;
  auto root = std::make_shared<Probe>("root", &log);
  auto child = std::make_shared<Probe>("child", &log);
  child->addChild(std::make_shared<Probe>("grandchild", &log));
  root->addChild(child);
  // No director is involved here, so the test starts the tree by hand.
  root->onEnter();
  EXPECT_TRUE(child->getChildren()[0]->isRunning());
  // A node added to a running parent enters at once.
  auto late = std::make_shared<Probe>("late", &log);
  root->addChild(late);
  EXPECT_TRUE(late->isRunning());
  // The root itself keeps running, which is why the expected log holds no exit for it.
  root->removeChild(child.get());
  EXPECT_FALSE(child->isRunning());
  EXPECT_FALSE(child->getChildren()[0]->isRunning());
  EXPECT_EQ(log, (std::vector<std::string>{"enter grandchild", "enter child", "enter root",
                                           "enter late", "exit child", "exit grandchild"}));
}

// The exit hook changes the child list while the parent is still emptying it. The node removed by
// the hook must not be exited a second time when the outer removal gets to it, and both nodes must
// end without a parent.
TEST(NodeTreeTest, ChildrenRemovedDuringExitAreHandledOnce) {
  std::vector<std::string> log;
  auto root = std::make_shared<Probe>("root", &log);
  auto a = std::make_shared<Probe>("a", &log);
  auto b = std::make_shared<Probe>("b", &log);
  root->addChild(a);
  root->addChild(b);
  root->onEnter();
  // Leaving a takes b with it.
  a->onLeave = [&] { root->removeChild(b.get()); };
  root->removeAllChildren();
  EXPECT_EQ(root->getChildrenCount(), 0u);
  EXPECT_EQ(std::count(log.begin(), log.end(), "exit b"), 1);
  EXPECT_EQ(a->getParent(), nullptr);
  EXPECT_EQ(b->getParent(), nullptr);
}

TEST(NodeLookTest, OpacityMultipliesDownTheTreeAndColourOnlyWhereAsked) {
  auto root = eng::Node::create();
  auto mid = eng::Node::create();
  auto leaf = eng::Node::create();
  root->addChild(mid);
  mid->addChild(leaf);
  root->setOpacity(128);
  mid->setOpacity(255);
  leaf->setOpacity(128);
  // 128 * 255 / 255 * 128 / 255 is about 64.25, which gives 64.
  EXPECT_EQ(leaf->getDisplayedOpacity(), 64);
  mid->setCascadeOpacityEnabled(false);  // mid's own (full) alpha, and root's stops there
  EXPECT_EQ(leaf->getDisplayedOpacity(), 128);

  mid->setColor({100, 200, 255});
  leaf->setColor({255, 128, 0});
  // Colour does not pass down by default, unlike opacity.
  EXPECT_EQ(leaf->getDisplayedColor(), (eng::Color3B{255, 128, 0}));
  mid->setCascadeColorEnabled(true);
  // Channel by channel: 255 * 100 / 255 = 100, 128 * 200 / 255 is about 100.4, and 0 stays 0.
  EXPECT_EQ(leaf->getDisplayedColor(), (eng::Color3B{100, 100, 0}));
}

TEST(NodeLookTest, VisibleInTreeNeedsEveryAncestor) {
  auto root = eng::Node::create();
  auto child = eng::Node::create();
  root->addChild(child);
  EXPECT_TRUE(child->isVisibleInTree());
  root->setVisible(false);
  // A node's own flag does not change when its ancestor is hidden.
  EXPECT_TRUE(child->isVisible());
  EXPECT_FALSE(child->isVisibleInTree());
}

using NodeCleanupTest = enginetest::EngineFixture;

TEST_F(NodeCleanupTest, RemovalStopsActionsTimersAndListenersOfTheSubtree) {
  auto parent = eng::Node::create();
  auto child = eng::Node::create();
  parent->addChild(child);
  scene().addChild(parent);
  // Long enough to be still running when the parent is removed, so a count of zero means it was
  // stopped and not finished.
  child->runAction(eng::DelayTime::create(10));
  child->schedule([](float) {}, 0.1f, "tick");
  auto listener = eng::TouchListener::create();
  int touches = 0;
  listener->onTouchBegan = [&](eng::Touch&) { return ++touches, true; };
  dispatcher().addTouchListener(listener, child.get());
  ASSERT_EQ(child->getNumberOfRunningActions(), 1u);
  ASSERT_TRUE(child->isScheduled("tick"));

  // The parent is what gets removed, while the action, timer and listener belong to its child, so
  // the cleanup has to go down the subtree.
  parent->removeFromParent();
  EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
  EXPECT_FALSE(child->isScheduled("tick"));
  scene().addChild(parent);  // back in the scene: the listener is gone for good
  dispatcher().touchBegan({1, 1});
  EXPECT_EQ(touches, 0);
}

TEST_F(NodeCleanupTest, AnActionMayRemoveItsOwnNodeAndSiblings) {
  auto holder = eng::Node::create();
  scene().addChild(holder);
  // Weak pointers watch for the nodes' destruction without keeping them alive.
  std::weak_ptr<eng::Node> first, second;
  {
    auto a = eng::Node::create();
    auto b = eng::Node::create();
    first = a;
    second = b;
    holder->addChild(a);
    holder->addChild(b);
    // This sequence ends by clearing the holder, which removes the very node whose action is being
    // stepped. The block below drops the local references, so the holder is then the nodes'
    // remaining owner in this test.
    a->runAction(eng::Sequence::create(
        {eng::DelayTime::create(0.05f),
         eng::CallFunc::create([h = holder.get()] { h->removeAllChildren(); })}));
    // Still unfinished when its node is removed, so a pending action must not keep the node alive.
    b->runAction(eng::DelayTime::create(1));
  }
  for (int i = 0; i < 5; ++i) director().frame({}, &renderer(), nullptr);
  EXPECT_EQ(holder->getChildrenCount(), 0u);
  EXPECT_TRUE(first.expired());
  EXPECT_TRUE(second.expired());
}

}  // namespace
