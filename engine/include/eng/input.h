/// @file input.h Single-touch and back-key listeners.
///
/// A touch-began event goes to listeners front-most first, in scene-graph drawing order (the
/// node drawn last is asked first). A listener that answers true claims the touch: it receives
/// the moved and ended events of that touch; when it swallows, nobody behind it is asked. A
/// listener whose node is invisible, has an invisible ancestor, is paused or is not in the
/// running scene receives nothing. Menus use the same mechanism.
/// Key listeners receive only the back key (Escape on the desktop, the back key on a phone).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "eng/types.h"

namespace eng {

class Node;

struct Touch {
  int id = 0;
  Vec2 location;       // design units
  Vec2 startLocation;  // where the touch began
  Vec2 getLocation() const { return location; }
};

class TouchListener {
 public:
  static std::shared_ptr<TouchListener> create() { return std::make_shared<TouchListener>(); }
  std::function<bool(Touch&)> onTouchBegan;
  std::function<void(Touch&)> onTouchMoved;
  std::function<void(Touch&)> onTouchEnded;
  std::function<void(Touch&)> onTouchCancelled;
  bool swallowTouches = false;
};

enum class KeyCode { Back };

/// A key of a desktop keyboard, or a turn of the mouse wheel, that stands for touching one of
/// the screen's buttons (the back end decides which keys). A scene binds each shortcut it offers
/// to its button; the director then delivers the shortcut as a touch began and ended at the
/// middle of that button, so it goes where a finger would, is refused where a finger would be,
/// and is recorded like one. Key listeners never see shortcuts.
enum class Shortcut { None, FastForward, PagePrevious, PageNext };

class KeyListener {
 public:
  static std::shared_ptr<KeyListener> create() { return std::make_shared<KeyListener>(); }
  std::function<void(KeyCode)> onKeyReleased;
};

class EventDispatcher {
 public:
  /// The listener lives until its node is removed with cleanup or destroyed, or until removed.
  void addTouchListener(std::shared_ptr<TouchListener> l, Node* owner);
  void addKeyListener(std::shared_ptr<KeyListener> l, Node* owner);
  void removeListener(const TouchListener* l);
  void removeListener(const KeyListener* l);
  void removeListenersFor(const Node* owner);
  /// Binds a shortcut to a button; the binding goes with the button's listeners (removal with
  /// cleanup, destruction). A later binding of the same shortcut is asked first.
  void bindShortcut(Shortcut s, Node* button);
  /// Where the shortcut touches now: the middle of its button in design units, or nullopt when
  /// nothing shown in the running scene is bound to it, or a finger is down.
  std::optional<Vec2> shortcutPoint(Shortcut s) const;

  /// Delivered by the director in stage 1 of a frame; positions in design units.
  void touchBegan(Vec2 p);
  void touchMoved(Vec2 p);
  void touchEnded(Vec2 p);
  void touchCancelled();
  void keyReleased(KeyCode k);

 private:
  struct TouchEntry {
    std::shared_ptr<TouchListener> l;
    std::weak_ptr<Node> owner;
    const Node* raw;
  };
  struct KeyEntry {
    std::shared_ptr<KeyListener> l;
    std::weak_ptr<Node> owner;
    const Node* raw;
  };
  std::vector<TouchEntry> touch_;
  std::vector<KeyEntry> key_;
  struct ShortcutEntry {
    Shortcut shortcut;
    std::weak_ptr<Node> owner;
    const Node* raw;
  };
  std::vector<ShortcutEntry> shortcuts_;
  std::vector<TouchEntry> claimed_;
  Touch current_;
  bool down_ = false;
};

}  // namespace eng
