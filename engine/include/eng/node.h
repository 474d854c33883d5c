/// @file node.h The scene-graph node: transform, drawing order, visibility, children, and the
/// node's timers and timed actions.
///
/// Ownership: a parent owns its children through std::shared_ptr. Game code may keep raw
/// pointers to nodes its scene owns; anything that must outlive a removal (a running action,
/// a dispatch in progress) holds a shared_ptr, so a removed node is never used after free.
/// Removing a node (or any child) while the tree is being walked, from inside an action or a
/// touch handler, is safe: walks iterate over a snapshot and skip detached nodes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "eng/clock.h"
#include "eng/input.h"
#include "eng/types.h"

namespace eng {

class Action;
class Renderer;
class DrawContext;
class Scene;

using NodePtr = std::shared_ptr<class Node>;

/// Callback of a timer: receives the elapsed time in seconds since its previous call.
using TimerCallback = std::function<void(float dt)>;

class Node : public std::enable_shared_from_this<Node> {
 public:
  Node();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  static std::shared_ptr<Node> create();

  /// The kind name shown in draw records ("node", "sprite", "label", ...).
  virtual const char* kindName() const { return "node"; }

  // --- transform -------------------------------------------------------------------------
  void setPosition(Vec2 p);
  void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
  Vec2 getPosition() const { return position_; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  /// Anchor in fractions of the content size; (0.5, 0.5) is the centre.
  void setAnchorPoint(Vec2 a);
  Vec2 getAnchorPoint() const { return anchor_; }
  virtual void setContentSize(Size s);
  Size getContentSize() const { return contentSize_; }
  void setScale(float s);
  void setScale(float sx, float sy);
  void setScaleX(float s);
  void setScaleY(float s);
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  /// Clockwise rotation in degrees.
  void setRotation(float degrees);
  float getRotation() const { return rotation_; }

  /// Parent space -> this node's space and back, and world (scene) space.
  Affine nodeToParentTransform() const;
  Affine nodeToWorldTransform() const;
  Vec2 convertToNodeSpace(Vec2 world) const;
  Vec2 convertToWorldSpace(Vec2 local) const;
  /// Content rectangle in the parent's space (axis-aligned hull when rotated).
  Rect getBoundingBox() const;

  // --- look ------------------------------------------------------------------------------
  void setVisible(bool v) { visible_ = v; }
  bool isVisible() const { return visible_; }
  /// True when this node and every ancestor are visible.
  bool isVisibleInTree() const;
  /// 0..255. Opacity multiplies down the tree (a faded layer fades its children).
  virtual void setOpacity(std::uint8_t o) { opacity_ = o; }
  std::uint8_t getOpacity() const { return opacity_; }
  /// Effective opacity: own opacity times every ancestor's, 0..255.
  std::uint8_t getDisplayedOpacity() const;
  virtual void setColor(Color3B c) { color_ = c; }
  Color3B getColor() const { return color_; }
  /// Own colour times the colour of every ancestor that cascades its colour.
  Color3B getDisplayedColor() const;
  /// Whether this node's opacity / colour multiplies into its children's. Opacity cascades by
  /// default; a colour layer's opacity is only its fill's (a dimmed panel keeps its buttons
  /// opaque). Colour cascades only where said (menus and their buttons).
  void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
  bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
  void setCascadeColorEnabled(bool on) { cascadeColor_ = on; }
  bool isCascadeColorEnabled() const { return cascadeColor_; }
  /// When on, the node is placed by its bottom-left corner whatever its anchor (the anchor
  /// stays the pivot of scale and rotation). Layers and scenes have it on.
  void setIgnoreAnchorPointForPosition(bool on) { ignoreAnchor_ = on; }
  bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

  // --- identity --------------------------------------------------------------------------
  void setTag(int t) { tag_ = t; }
  int getTag() const { return tag_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& getName() const { return name_; }

  // --- tree ------------------------------------------------------------------------------
  /// Children are kept sorted by local z; equal z keeps insertion order.
  void addChild(NodePtr child);
  void addChild(NodePtr child, int localZOrder);
  void addChild(NodePtr child, int localZOrder, int tag);
  /// Removes and stops the child's timers and actions (cleanup).
  void removeChild(Node* child);
  void removeChildByTag(int tag);
  void removeAllChildren();
  void removeFromParent();
  /// Stops the timers, actions and touch / key listeners of this node and all below it (what
  /// removal with cleanup does).
  void cleanup();
  void reorderChild(Node* child, int localZOrder);
  void setLocalZOrder(int z);
  int getLocalZOrder() const { return localZ_; }
  Node* getParent() const { return parent_; }
  Node* getChildByTag(int tag) const;
  Node* getChildByName(const std::string& name) const;
  const std::vector<NodePtr>& getChildren() const { return children_; }
  std::size_t getChildrenCount() const { return children_.size(); }
  /// The scene at the root of this node's tree, or nullptr.
  Scene* getScene() const;
  /// True while the node is in the running scene's tree.
  bool isRunning() const { return running_; }

  /// Called when the node enters / leaves the running scene (after / before its children).
  virtual void onEnter();
  virtual void onExit();

  // --- timed actions ---------------------------------------------------------------------
  /// Runs an action on this node. Several may run at once. Returns the action.
  Action* runAction(std::shared_ptr<Action> action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  std::size_t getNumberOfRunningActions() const;

  // --- timers (see scheduler.h for the exact firing rules) -------------------------------
  /// Per-frame step: update(dt) is called every frame while scheduled.
  void scheduleUpdate();
  void unscheduleUpdate();
  /// Per-frame game step; the default does nothing.
  virtual void update(float dt);
  /// Repeating step of interval seconds (0 = every frame) under a key; replaces one with the
  /// same key.
  void schedule(TimerCallback cb, float interval, const std::string& key);
  /// One-shot timer under a key.
  void scheduleOnce(TimerCallback cb, float delay, const std::string& key);
  void unschedule(const std::string& key);
  bool isScheduled(const std::string& key) const;
  void unscheduleAllCallbacks();
  /// Pauses or resumes this node's timers and actions (not its children's).
  void pause();
  void resume();
  bool isPaused() const { return paused_; }

  /// Makes this button what a desktop shortcut touches (input.h), for as long as it has
  /// listeners (until removed with cleanup or destroyed).
  void bindShortcut(Shortcut s);

  // --- pace ------------------------------------------------------------------------------
  /// Most frames of time a node may run per frame.
  static constexpr int kMaxPace = 4;
  /// How many frames of time the timers and actions of this node, and of every node below it
  /// that sets no pace of its own, run in each frame: at 2 they run twice per frame shown (a
  /// fast-forwarded battle), each run exactly a frame of its own (see scheduler.h). 0, the
  /// default, takes the parent's pace; a node with no parent and no pace runs at 1. Clamped to
  /// 0 .. kMaxPace.
  void setPace(int framesPerFrame);
  /// The pace this node runs at (its own, else its nearest ancestor's, else 1).
  int getPace() const;
  /// The highest pace any node sets (1 when none sets more): how many runs a frame needs.
  static int highestPace();

  // --- drawing ---------------------------------------------------------------------------
  /// Draws this node alone; children are walked by the engine. The default draws nothing.
  virtual void draw(DrawContext& ctx, const Affine& world, std::uint8_t opacity);

 protected:
  /// Called whenever the content size changes.
  virtual void onContentSizeChanged() {}

 private:
  friend class ActionManager;
  friend class DrawWalker;
  friend class Scene;
  void setParent(Node* p) { parent_ = p; }
  void insertSorted(NodePtr child);
  /// Where a child of this node sits in children_ (end() when it is not one): the children are
  /// kept sorted by depth, so only the child's own depth is searched.
  std::vector<NodePtr>::iterator findChild(const Node* child);
  void detach(Node* child, bool cleanup);
  void setRunningRecursive(bool on);

  Vec2 position_;
  Vec2 anchor_{0, 0};
  Size contentSize_;
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0;
  bool visible_ = true;
  std::uint8_t opacity_ = 255;
  Color3B color_;
  int tag_ = -1;
  std::string name_;
  int localZ_ = 0;
  std::uint64_t orderOfArrival_ = 0;
  Node* parent_ = nullptr;
  std::vector<NodePtr> children_;
  // The depth of each child, in the same order: the searches by depth read these instead of
  // visiting every child they pass.
  std::vector<int> childZ_;
  bool running_ = false;
  bool paused_ = false;
  bool cascadeOpacity_ = true;
  bool cascadeColor_ = false;
  bool ignoreAnchor_ = false;
  int pace_ = 0;
  // Actions of this node in the action manager, kept by the manager: a node without any is
  // stopped or asked about without a search.
  int runningActions_ = 0;
};

}  // namespace eng
