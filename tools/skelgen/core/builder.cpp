/// @file builder.cpp Skeleton building.
#include "core/builder.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <utility>

#include "core/pose.h"

namespace skelgen {

// Gathers the bones, slots, skins and animations of one skeleton, while the pictures go straight
// into the shared atlas as parts are declared. Names link the pieces, so a bone must exist before
// its children and parts, and a slot before its alternates. Everything is kept facing right until
// finish, which completes and checks the timelines, mirrors the skeleton if asked, measures it and
// puts a copy into the atlas. Changes made after finish therefore do not reach the atlas.
SkeletonBuilder::SkeletonBuilder(AtlasDef& atlas, std::string file, bool facingLeft)
    : atlas_(atlas), facingLeft_(facingLeft) {
  sk_.file = std::move(file);
  sk_.skins.push_back({"default", {}});
}

void SkeletonBuilder::bone(const std::string& name, const std::string& parent, double x, double y,
                           double rotation, double scaleX, double scaleY) {
  // An empty parent skips the check. For the others it keeps each parent ahead of its children in
  // the bone list.
  if (!parent.empty() && !hasBone(parent))
    throw std::logic_error(sk_.file + ": bone " + name + " before its parent " + parent);
  sk_.bones.push_back({name, parent, x, y, rotation, scaleX, scaleY});
}

bool SkeletonBuilder::hasBone(const std::string& name) const {
  return sk_.findBone(name) != nullptr;
}

AttachmentDef SkeletonBuilder::addRegion(const std::string& regionName, const std::string& name,
                                         const Part& p) {
  const std::string path = sk_.file + "/" + regionName;
  // The painted rectangles are stored by this path, so a second region of the same path would
  // overwrite the first one's entry.
  if (atlas_.findRegion(path)) throw std::logic_error("region drawn twice: " + path);
  Painter paint = p.paint;
  // Just the drawing is mirrored here; the position and turn below stay as authored, and flip
  // mirrors them in finish. Either one alone would leave pictures and bones facing different ways.
  if (facingLeft_) {
    paint = [inner = p.paint](cairo_t* cr) {
      cairo_scale(cr, -1, 1);
      inner(cr);
    };
  }
  atlas_.regions.push_back({path, p.w, p.h, std::move(paint)});
  AttachmentDef a;
  a.name = name;
  a.path = path;
  a.x = p.x;
  a.y = p.y;
  a.rotation = p.rot;
  a.width = p.w;
  a.height = p.h;
  return a;
}

SkinDef& SkeletonBuilder::skin(const std::string& name) {
  for (SkinDef& s : sk_.skins)
    if (s.name == name) return s;
  throw std::logic_error(sk_.file + ": no skin " + name);
}

std::vector<AttachmentDef>& SkeletonBuilder::skinSlot(SkinDef& s, const std::string& slot) {
  for (auto& [n, list] : s.slots)
    if (n == slot) return list;
  // Adding a slot can move the lists of the others, so use the returned reference before asking
  // for another slot of this skin.
  s.slots.emplace_back(slot, std::vector<AttachmentDef>{});
  return s.slots.back().second;
}

void SkeletonBuilder::part(const std::string& slot, const std::string& bone, const Part& p) {
  if (!hasBone(bone)) throw std::logic_error(sk_.file + ": part " + slot + " on unknown bone");
  if (sk_.findSlot(slot)) throw std::logic_error(sk_.file + ": slot twice: " + slot);
  // The slot, its attachment and its region share one name, which is why the set-up attachment is
  // simply `slot`.
  sk_.slots.push_back({slot, bone, slot, kWhite});
  skinSlot(skin("default"), slot).push_back(addRegion(slot, slot, p));
}

void SkeletonBuilder::hiddenPart(const std::string& slot, const std::string& bone, const Part& p) {
  part(slot, bone, p);
  // part has just appended this slot, so back() is the right one. The picture stays in the skin,
  // where a timeline can name it.
  sk_.slots.back().attachment.clear();
}

void SkeletonBuilder::alt(const std::string& slot, const std::string& name, const Part& p) {
  if (!sk_.findSlot(slot)) throw std::logic_error(sk_.file + ": alt for unknown slot " + slot);
  // The alternate goes into "default" alone; a skin copied earlier does not receive it.
  skinSlot(skin("default"), slot).push_back(addRegion(name, name, p));
}

void SkeletonBuilder::drawBefore(const std::string& slot, const std::string& before) {
  auto& v = sk_.slots;
  auto from = std::find_if(v.begin(), v.end(), [&](const SlotDef& s) { return s.name == slot; });
  // An unknown `slot` changes nothing, whereas an unknown `before` puts the slot last, in front of
  // everything.
  if (from == v.end()) return;
  SlotDef moved = *from;
  v.erase(from);
  // Erasing invalidates iterators, so `before` is looked up afterwards. With slots a, b, c, moving
  // c before a gives c, a, b.
  auto to = std::find_if(v.begin(), v.end(), [&](const SlotDef& s) { return s.name == before; });
  v.insert(to, moved);
}

void SkeletonBuilder::slotColor(const std::string& slot, Color8 c) {
  for (SlotDef& s : sk_.slots)
    if (s.name == slot) s.color = c;
}

void SkeletonBuilder::copySkin(const std::string& name) {
  // The copy is a snapshot, so call this after the parts and alternates the skin should share. Its
  // attachments still point at the same regions, so nothing is painted twice.
  SkinDef copy = skin("default");
  copy.name = name;
  sk_.skins.push_back(std::move(copy));
}

void SkeletonBuilder::skinPart(const std::string& skinName, const std::string& slot,
                               const Part& p) {
  auto& list = skinSlot(skin(skinName), slot);
  // The region gets a name of its own, such as red_head for skin "red" and slot "head", but the
  // attachment stays "head". The slot and its timelines can thus use one name in every skin.
  AttachmentDef a = addRegion(skinName + "_" + slot, slot, p);
  auto it = std::find_if(list.begin(), list.end(),
                         [&](const AttachmentDef& o) { return o.name == slot; });
  if (it != list.end())
    *it = a;
  else
    list.push_back(a);
}

AnimBuilder SkeletonBuilder::anim(const std::string& name) {
  for (std::size_t i = 0; i < sk_.animations.size(); ++i)
    if (sk_.animations[i].name == name) return AnimBuilder(sk_, i);
  sk_.animations.push_back({name, {}, {}});
  // The returned builder holds an index, so it stays usable when a later animation makes the
  // vector grow.
  return AnimBuilder(sk_, sk_.animations.size() - 1);
}

namespace {
void flip(SkeletonDef& sk) {
  // Mirroring left to right negates x and turns but leaves y and scale alone: a bone at x = 5
  // turned by 30 ends at x = -5 turned by -30.
  for (BoneDef& b : sk.bones) {
    b.x = -b.x;
    b.rotation = -b.rotation;
  }
  for (SkinDef& s : sk.skins)
    for (auto& [slot, list] : s.slots)
      for (AttachmentDef& a : list) {
        a.x = -a.x;
        a.rotation = -a.rotation;
      }
  for (AnimationDef& an : sk.animations)
    for (auto& [bone, tl] : an.bones) {
      for (ValueKey& k : tl.rotate) k.a = -k.a;
      for (ValueKey& k : tl.translate) k.a = -k.a;
    }
}

/// Every animation keys (at its start, to the set-up value) whatever any other animation of the
/// skeleton moves, so that switching animations never leaves a limb where the last one put it.
void completeTimelines(SkeletonDef& sk) {
  // The number marks the timeline: for bones 0 is rotate, 1 translate and 2 scale; for slots 0 is
  // attachment and 1 colour. The first pass collects what is used anywhere, the second fills the
  // gaps in each animation.
  std::set<std::pair<std::string, int>> boneCh, slotCh;
  for (const AnimationDef& an : sk.animations) {
    for (const auto& [n, tl] : an.bones) {
      if (!tl.rotate.empty()) boneCh.insert({n, 0});
      if (!tl.translate.empty()) boneCh.insert({n, 1});
      if (!tl.scale.empty()) boneCh.insert({n, 2});
    }
    for (const auto& [n, tl] : an.slots) {
      if (!tl.attachment.empty()) slotCh.insert({n, 0});
      if (!tl.rgba.empty()) slotCh.insert({n, 1});
    }
  }
  for (std::size_t i = 0; i < sk.animations.size(); ++i) {
    AnimBuilder a(sk, i);
    for (const auto& [n, ch] : boneCh) {
      // Looked up afresh for each channel, because adding a timeline below can move the vector
      // this points into.
      const BoneTimelines* tl = nullptr;
      for (const auto& [bn, t] : sk.animations[i].bones)
        if (bn == n) tl = &t;
      // Bone keys are relative to the set-up pose, so 0 for turn and offset and 1 for scale mean
      // no change.
      if (ch == 0 && (!tl || tl->rotate.empty())) a.rotate(n, {{0, 0}});
      if (ch == 1 && (!tl || tl->translate.empty())) a.translate(n, {{0, 0, 0}});
      if (ch == 2 && (!tl || tl->scale.empty())) a.scale(n, {{0, 1, 1}});
    }
    for (const auto& [n, ch] : slotCh) {
      const SlotTimelines* tl = nullptr;
      for (const auto& [sn, t] : sk.animations[i].slots)
        if (sn == n) tl = &t;
      const SlotDef* slot = sk.findSlot(n);
      if (!slot) continue;
      if (ch == 0 && (!tl || tl->attachment.empty()))
        a.attach(n, {{0, slot->attachment.empty() ? nullptr : slot->attachment.c_str()}});
      if (ch == 1 && (!tl || tl->rgba.empty())) a.rgba(n, {{0, slot->color}});
    }
  }
}

/// A bone timeline may name a slot (to turn, move or grow one picture alone): such a slot gets
/// a bone of its own, of the same name, at its picture's centre, so the key acts about there.
void giveSlotsTheirBones(SkeletonDef& sk) {
  std::vector<std::string> wanted;
  for (const AnimationDef& an : sk.animations)
    for (const auto& [n, tl] : an.bones)
      if (!sk.findBone(n) && std::find(wanted.begin(), wanted.end(), n) == wanted.end())
        wanted.push_back(n);
  for (const std::string& name : wanted) {
    auto slot = std::find_if(sk.slots.begin(), sk.slots.end(),
                             [&](const SlotDef& s) { return s.name == name; });
    if (slot == sk.slots.end())
      throw std::logic_error(sk.file + ": animation of unknown bone " + name);
    // The centre comes from the slot's first picture in the first skin, "default"; without one the
    // new bone sits at its parent's origin.
    double cx = 0, cy = 0;
    for (auto& [n, list] : sk.skins.front().slots)
      if (n == name && !list.empty()) {
        cx = list.front().x;
        cy = list.front().y;
      }
    // The parent is already in the list, so appending keeps parents first. A picture at (10, 20)
    // gives a bone at (10, 20) and moves to (0, 0) on it, so it looks unmoved.
    sk.bones.push_back({name, slot->bone, cx, cy, 0, 1, 1});
    slot->bone = name;
    for (SkinDef& s : sk.skins)
      for (auto& [n, list] : s.slots)
        if (n == name)
          for (AttachmentDef& a : list) {
            // The same centre is taken off in every skin, so a variant at (12, 20) keeps its
            // offset as (2, 0).
            a.x -= cx;
            a.y -= cy;
          }
  }
}

/// Runtimes may interpolate turns the short way round: keep every step below half a turn.
void checkTurns(const SkeletonDef& sk) {
  // A step of 179 passes and one of 180 throws, so a full turn needs at least three steps, such as
  // 0, 120, 240, 360. Keys from separate calls are checked together, as they were merged.
  for (const AnimationDef& an : sk.animations)
    for (const auto& [n, tl] : an.bones)
      for (std::size_t k = 1; k < tl.rotate.size(); ++k)
        if (std::abs(tl.rotate[k].a - tl.rotate[k - 1].a) >= 180)
          throw std::logic_error(sk.file + "/" + an.name + ": half a turn or more on " + n);
}

}  // namespace

void SkeletonBuilder::finish() {
  // Slot bones come first so that the later steps treat them like the rest, and the flip waits
  // until all keys exist, since it negates them. Call finish once: a second call would flip a
  // left-facing skeleton back and add it again.
  giveSlotsTheirBones(sk_);
  completeTimelines(sk_);
  checkTurns(sk_);
  if (facingLeft_) flip(sk_);
  const Bounds b = setupBounds(sk_);
  // With nothing visible in the set-up pose there are no limits to subtract, so the size is 0.
  sk_.width = b.empty() ? 0 : b.maxX - b.minX;
  sk_.height = b.empty() ? 0 : b.maxY - b.minY;
  atlas_.skeletons.push_back(sk_);
}

}  // namespace skelgen
