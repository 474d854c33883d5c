/*
 * Holds the live pose of one skeleton: a local and a world transform for each bone, a colour and
 * an attachment for each slot. init sizes these lists to the data, so index i means the same bone
 * or slot in both, and then applies the setup pose. Changes to bones only mark them as written and
 * the world transforms as stale; updateWorldTransform later recomputes the bones that really
 * moved. Attachment names are looked up in the chosen skin first and then in the default one, and
 * looked up again when the skin changes.
 */
#include <cstddef>
#include <cstring>

#include "eng/log.h"
#include "eng/skeleton/skeleton_animation.h"
#include "pose.h"

namespace eng {

std::shared_ptr<SkeletonRenderer> SkeletonRenderer::createWithFile(const std::string& jsonName,
                                                                   const std::string& atlasName,
                                                                   float scale) {
  std::shared_ptr<SkeletonRenderer> node(new SkeletonRenderer());
  // A failed load has already said why; the node then stays empty and draws nothing.
  if (auto data = SkeletonData::load(jsonName, atlasName, scale)) node->init(std::move(data));
  return node;
}

std::shared_ptr<SkeletonRenderer> SkeletonRenderer::createWithData(
    std::shared_ptr<const SkeletonData> d) {
  std::shared_ptr<SkeletonRenderer> node(new SkeletonRenderer());
  node->init(std::move(d));
  return node;
}

void SkeletonRenderer::init(std::shared_ptr<const SkeletonData> d) {
  if (!d) {
    log("skeleton", "a skeleton node was made without data; it draws nothing");
    return;
  }
  data_ = std::move(d);
  pages_.clear();
  bones_.assign(data_->bones().size(), BonePose{});
  slots_.assign(data_->slots().size(), SlotPose{});
  quads_.assign(data_->slots().size(), skel::RegionQuad{});
  // Set before the setup pose, because attach looks its names up in skin_.
  skin_ = data_->defaultSkin();
  skinName_ = "default";
  setToSetupPose();
}

bool SkeletonRenderer::setSkin(const std::string& name) {
  if (!data_) return false;
  const SkinData* skin = data_->findSkin(name);
  // "default" always works: it means no skin beyond the default attachments.
  if (!skin && name != "default") {
    log("skeleton", data_->sourceName() + ": no skin \"" + name + "\"");
    return false;
  }
  // May be null for "default"; attach checks for that. The slots keep their attachment names, and
  // resolveAttachments looks the same names up in the new skin.
  skin_ = skin;
  skinName_ = name;
  ++poseEdits_;
  resolveAttachments();
  return true;
}

void SkeletonRenderer::setToSetupPose() {
  setBonesToSetupPose();
  setSlotsToSetupPose();
}

void SkeletonRenderer::setBonesToSetupPose() {
  if (!data_) return;
  const auto& setup = data_->bones();
  ++poseEdits_;
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    skel::toSetup(bones_[i], setup[i]);
    // Without this mark updateWorldTransform would not look at the bone. It is cheap to set, as
    // refreshLocal still compares the values and skips a bone that is already in its setup pose.
    bones_[i].written = true;
  }
  worldStale_ = true;
}

void SkeletonRenderer::setSlotsToSetupPose() {
  if (!data_) return;
  ++poseEdits_;
  const auto& setup = data_->slots();
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    slots_[i].color = setup[i].color;
    show(i, setup[i].attachment);
  }
}

// Shortcut around attach that compares the address of the name, not its text. dataName must
// therefore be a string that stays in place as long as the data, never a temporary. attach clears
// shownFrom, so it is set afterwards.
void SkeletonRenderer::show(std::size_t slot, const std::string& dataName) {
  if (slots_[slot].shownFrom == &dataName) return;
  attach(slot, dataName);
  slots_[slot].shownFrom = &dataName;
}

void SkeletonRenderer::attach(std::size_t slot, const std::string& name) {
  SlotPose& pose = slots_[slot];
  pose.shownFrom = nullptr;
  if (pose.attachment == name) return;  // already resolved for the current skin
  pose.attachment = name;
  pose.attached = nullptr;
  if (name.empty()) return;
  const int index = static_cast<int>(slot);
  if (skin_) pose.attached = skin_->find(index, name);
  if (!pose.attached) {
    const SkinData* fallback = data_->defaultSkin();
    // The default skin is not searched twice when it is the chosen one. If neither has the name,
    // attached stays null and draw skips the slot, but the name is kept for a later change of
    // skin.
    if (fallback && fallback != skin_) pose.attached = fallback->find(index, name);
  }
}

void SkeletonRenderer::resolveAttachments() {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    // The name has to leave the slot first: attach returns early when the slot already holds it,
    // which would keep the attachment of the previous skin.
    const std::string name = std::move(slots_[i].attachment);
    slots_[i].attachment.clear();
    attach(i, name);
  }
}

std::string SkeletonRenderer::getSlotAttachment(const std::string& slot) const {
  if (!data_) return {};
  poseForReading();
  const int i = data_->findSlot(slot);
  return i < 0 ? std::string() : slots_[static_cast<std::size_t>(i)].attachment;
}

Affine SkeletonRenderer::getBoneWorld(const std::string& bone) const {
  if (!data_) return {};
  poseForReading();
  const int i = data_->findBone(bone);
  return i < 0 ? Affine{} : bones_[static_cast<std::size_t>(i)].world;
}

// Rebuilds b.local if the values it was made from have changed, and tells whether it did.
bool SkeletonRenderer::refreshLocal(BonePose& b) {
  // Seven floats and no padding, so the byte comparison sees nothing but the values.
  static_assert(sizeof(BoneLocal) == 7 * sizeof(float), "compared as raw bytes");
  const BoneLocal& now = b;
  // Bit-for-bit, so that -0 and NaN are never taken for other values.
  if (b.computed && std::memcmp(&now, &b.madeFrom, sizeof(BoneLocal)) == 0) return false;
  // Moved without turning, scaling or shearing: the translation is the only part that changes
  // (localTransform takes it as it is), so the sines and cosines are not worked out again.
  constexpr std::size_t kTurnAt = offsetof(BoneLocal, rotation);
  // Compares everything from rotation onwards, so x and y must stay ahead of it in BoneLocal.
  // Moving x from 10 to 12 alone leaves turned false, and just the translation is replaced.
  const bool turned =
      !b.computed || std::memcmp(reinterpret_cast<const char*>(&now) + kTurnAt,
                                 reinterpret_cast<const char*>(&b.madeFrom) + kTurnAt,
                                 sizeof(BoneLocal) - kTurnAt) != 0;
  b.madeFrom = now;
  if (turned) {
    b.local = skel::localTransform(b.x, b.y, b.rotation, b.scaleX, b.scaleY, b.shearX, b.shearY);
  } else {
    b.local.tx = b.x;
    b.local.ty = b.y;
  }
  return true;
}

// One pass from the first bone to the last, in which each bone reads its parent's fresh world and
// moved flag.
void SkeletonRenderer::updateWorldTransform() {
  if (!data_) return;
  worldStale_ = false;
  const auto& setup = data_->bones();
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    BonePose& b = bones_[i];
    const bool wasComputed = b.computed;
    // Code that changes a bone must set written; otherwise the new values are not noticed here.
    const bool localMoved = (b.written || !wasComputed) && refreshLocal(b);
    b.written = false;
    const int parent = setup[i].parent;
    // Parents are listed first, so theirs is already up to date.
    const BonePose* up = parent >= 0 && static_cast<std::size_t>(parent) < i
                             ? &bones_[static_cast<std::size_t>(parent)]
                             : nullptr;
    // A bone at rest still follows its parent. In a chain 0, 1, 2 where only bone 1 was changed,
    // bone 0 keeps its world transform while 1 and 2 get new ones.
    b.moved = !wasComputed || localMoved || (up && up->moved);
    b.computed = true;
    if (b.moved) b.world = up ? up->world * b.local : b.local;
  }
}

}  // namespace eng
