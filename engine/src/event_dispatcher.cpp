/// @file event_dispatcher.cpp Touch and back-key delivery in drawing order, front-most first.
/// Every delivery iterates a snapshot and holds the listener and its node alive, so a handler
/// may remove its own node, other listeners or the whole scene.
#include <algorithm>
#include <unordered_map>

#include "eng/director.h"
#include "eng/input.h"
#include "eng/node.h"
#include "eng/scene.h"

namespace eng {
namespace {

/// Drawing-order rank of every node that can receive events: reachable from the running scene
/// or from the overlay (through visible nodes only, for touches). Later drawn = higher rank.
class EligibleNodes {
 public:
  // Ranks are fixed when the object is built, while running and paused states are read later, in
  // rank(). Without a director the map stays empty, so every node ranks -1.
  explicit EligibleNodes(bool visibleOnly) : visibleOnly_(visibleOnly) {
    const Director* d = Director::getInstance();
    if (Scene* scene = d ? d->getRunningScene() : nullptr) walk(*scene);
    if (Node* overlay = d ? d->getOverlay() : nullptr) walk(*overlay);  // drawn last
  }
  /// -1 when the node must not receive events.
  long rank(const Node* n) const {
    // The map is searched before n is touched, so a pointer the walk never met is not
    // dereferenced.
    auto it = rank_.find(n);
    return it == rank_.end() || n->isPaused() || !n->isRunning() ? -1 : it->second;
  }

 private:
  void walk(const Node& n) {
    // A hidden node cuts off its whole subtree, so visible children of a hidden parent get no rank
    // either.
    if (visibleOnly_ && !n.isVisible()) return;
    const auto& children = n.getChildren();
    std::size_t i = 0;
    // Relies on the children being sorted by local z. With children at -1, 0 and 2, the first gets
    // rank 0, the parent 1 and the others 2 and 3.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) walk(*children[i]);
    rank_[&n] = next_++;
    for (; i < children.size(); ++i) walk(*children[i]);
  }
  bool visibleOnly_;
  std::unordered_map<const Node*, long> rank_;
  long next_ = 0;
};

/// Entries that may receive an event now, front-most first (same node: registration order).
template <class Entry>
std::vector<Entry> eligibleFrontFirst(const std::vector<Entry>& entries, bool visibleOnly) {
  const EligibleNodes nodes(visibleOnly);
  std::vector<std::pair<long, Entry>> ranked;
  for (const Entry& e : entries) {
    // Must come before the use of e.raw, which dangles once the owner is gone.
    if (e.owner.expired()) continue;
    if (const long r = nodes.rank(e.raw); r >= 0) ranked.emplace_back(r, e);
  }
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& x, const auto& y) { return x.first > y.first; });
  std::vector<Entry> out;
  out.reserve(ranked.size());
  for (auto& r : ranked) out.push_back(std::move(r.second));
  return out;
}

template <class Entry, class L>
bool registered(const std::vector<Entry>& entries, const L* l) {
  return std::any_of(entries.begin(), entries.end(),
                     [l](const Entry& e) { return e.l.get() == l; });
}

template <class Entry, class Pred>
void eraseIf(std::vector<Entry>& entries, Pred pred) {
  entries.erase(std::remove_if(entries.begin(), entries.end(), pred), entries.end());
}

}  // namespace

void EventDispatcher::addTouchListener(std::shared_ptr<TouchListener> l, Node* owner) {
  if (!l || !owner || registered(touch_, l.get())) return;
  // The weak pointer tells whether the owner lives; the raw one serves as its key in the rank map
  // and in removeListenersFor.
  touch_.push_back({std::move(l), owner->weak_from_this(), owner});
}

void EventDispatcher::addKeyListener(std::shared_ptr<KeyListener> l, Node* owner) {
  if (!l || !owner || registered(key_, l.get())) return;
  key_.push_back({std::move(l), owner->weak_from_this(), owner});
}

void EventDispatcher::removeListener(const TouchListener* l) {
  const auto same = [l](const TouchEntry& e) { return e.l.get() == l; };
  eraseIf(touch_, same);
  // The claim goes too, so a listener removed in mid-touch hears neither its end nor its
  // cancellation.
  eraseIf(claimed_, same);
}

void EventDispatcher::removeListener(const KeyListener* l) {
  eraseIf(key_, [l](const KeyEntry& e) { return e.l.get() == l; });
}

void EventDispatcher::removeListenersFor(const Node* owner) {
  // Compares raw pointers because Node's destructor calls this, when the weak pointers to that
  // node have already expired.
  const auto mine = [owner](const auto& e) { return e.raw == owner; };
  eraseIf(touch_, mine);
  eraseIf(claimed_, mine);
  eraseIf(key_, mine);
  eraseIf(shortcuts_, mine);
}

void EventDispatcher::bindShortcut(Shortcut s, Node* button) {
  if (!button || s == Shortcut::None) return;
  eraseIf(shortcuts_, [](const ShortcutEntry& e) { return e.owner.expired(); });
  shortcuts_.push_back({s, button->weak_from_this(), button});
}

std::optional<Vec2> EventDispatcher::shortcutPoint(Shortcut s) const {
  // A press started now would make touchBegan cancel the touch in progress.
  if (down_) return std::nullopt;
  // The newest binding wins; if its button is gone, paused, hidden or not running, the one bound
  // before it is tried.
  for (auto it = shortcuts_.rbegin(); it != shortcuts_.rend(); ++it) {
    const NodePtr button = it->owner.lock();
    if (it->shortcut != s || !button || !button->isRunning() || button->isPaused() ||
        !button->isVisibleInTree()) {
      continue;
    }
    // The box is in the parent's space, hence the conversion through the parent. A box with minX
    // 100 and width 40 gives a middle x of 120.
    const Rect box = button->getBoundingBox();
    const Vec2 middle{box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
    const Node* parent = button->getParent();
    return parent ? parent->convertToWorldSpace(middle) : middle;
  }
  return std::nullopt;
}

void EventDispatcher::touchBegan(Vec2 p) {
  if (down_) touchCancelled();  // a lost "up": the old touch is over
  eraseIf(touch_, [](const TouchEntry& e) { return e.owner.expired(); });
  current_ = Touch{};
  current_.location = current_.startLocation = p;
  down_ = true;
  claimed_.clear();
  // Ranks are taken once, before the first handler runs. An earlier handler may since have removed
  // a listener or destroyed its owner, so both are checked again for each entry.
  for (const TouchEntry& e : eligibleFrontFirst(touch_, true)) {
    const NodePtr owner = e.owner.lock();
    if (!owner || !registered(touch_, e.l.get()) || !e.l->onTouchBegan) continue;
    // Each listener gets its own copy, so what one handler writes into the touch does not reach
    // the next.
    Touch t = current_;
    if (!e.l->onTouchBegan(t)) continue;
    // A handler may remove its own listener and still return true: it is then not recorded as a
    // claimant, but the swallow test below still applies.
    if (registered(touch_, e.l.get())) claimed_.push_back(e);
    if (e.l->swallowTouches) break;
  }
}

namespace {

/// Sends a touch to the listeners that claimed it and are still registered and alive.
template <class Entry, class Member>
void toClaimed(const std::vector<Entry>& claimed, const std::vector<Entry>& live, Touch current,
               Member handler) {
  // Only registration and the owner's life are checked here, not rank: a claimant whose node was
  // hidden or paused after the touch began still gets the rest of it.
  for (const Entry& e : claimed) {
    const NodePtr owner = e.owner.lock();
    if (!owner || !registered(live, e.l.get()) || !((*e.l).*handler)) continue;
    Touch t = current;
    ((*e.l).*handler)(t);
  }
}

}  // namespace

void EventDispatcher::touchMoved(Vec2 p) {
  if (!down_) return;
  current_.location = p;
  // Copied because removeListener erases from claimed_ while the handlers run.
  const std::vector<TouchEntry> claimed = claimed_;
  toClaimed(claimed, touch_, current_, &TouchListener::onTouchMoved);
}

void EventDispatcher::touchEnded(Vec2 p) {
  if (!down_) return;
  current_.location = p;
  // The touch is closed before the handlers run, so one that begins a new touch does not cancel
  // this one, and its new claims are not wiped afterwards.
  down_ = false;
  const std::vector<TouchEntry> claimed = std::move(claimed_);
  // A moved-from vector has unspecified contents; this makes it empty for certain.
  claimed_.clear();
  toClaimed(claimed, touch_, current_, &TouchListener::onTouchEnded);
}

void EventDispatcher::touchCancelled() {
  if (!down_) return;
  down_ = false;
  // Same order as in touchEnded. The handlers see the last known location, since a cancellation
  // brings none of its own.
  const std::vector<TouchEntry> claimed = std::move(claimed_);
  claimed_.clear();
  toClaimed(claimed, touch_, current_, &TouchListener::onTouchCancelled);
}

void EventDispatcher::keyReleased(KeyCode k) {
  eraseIf(key_, [](const KeyEntry& e) { return e.owner.expired(); });
  // Passing false lets nodes in hidden branches hear keys; paused ones still do not. Nothing
  // swallows a key, so a handler cannot stop the others except by removing them.
  for (const KeyEntry& e : eligibleFrontFirst(key_, false)) {
    const NodePtr owner = e.owner.lock();
    if (!owner || !registered(key_, e.l.get()) || !e.l->onKeyReleased) continue;
    e.l->onKeyReleased(k);
  }
}

}  // namespace eng
