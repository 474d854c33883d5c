#include "eng/skeleton/skeleton_animation.h"

#include <algorithm>
#include <cmath>

#include "eng/log.h"
#include "pose.h"

namespace eng {

std::shared_ptr<SkeletonAnimation> SkeletonAnimation::createWithData(
    std::shared_ptr<const SkeletonData> d) {
  std::shared_ptr<SkeletonAnimation> node(new SkeletonAnimation());
  node->init(std::move(d));
  return node;
}

std::shared_ptr<SkeletonAnimation> SkeletonAnimation::createWithJsonFile(
    const std::string& jsonName, const std::string& atlasName, float scale) {
  std::shared_ptr<SkeletonAnimation> node(new SkeletonAnimation());
  // A failed load has already said why; the node then stays empty and draws nothing.
  if (auto data = SkeletonData::load(jsonName, atlasName, scale)) node->init(std::move(data));
  return node;
}

SkeletonAnimation::SkeletonAnimation() = default;
SkeletonAnimation::~SkeletonAnimation() = default;

bool SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
  if (!data_) return false;
  const AnimationData* anim = data_->findAnimation(name);
  if (!anim || track < 0) {
    log("skeleton",
        data_->sourceName() + ": no animation \"" + name + "\" for track " + std::to_string(track));
    return false;
  }
  if (track != 0) return true;  // only track 0 poses the skeleton
  anim_ = anim;
  animName_ = name;
  loop_ = loop;
  time_ = 0;
  return true;
}

void SkeletonAnimation::clearTracks() {
  apply();  // the pose of the time reached stays, as it would had it been drawn
  anim_ = nullptr;
  animName_.clear();
  loop_ = false;
  time_ = 0;
}

bool SkeletonAnimation::isComplete() const {
  return anim_ && !loop_ && time_ >= anim_->duration;
}

void SkeletonAnimation::onEnter() {
  SkeletonRenderer::onEnter();
  scheduleUpdate();
}

void SkeletonAnimation::update(float dt) {
  // Only the clock moves here: the pose for the time reached is worked out when the skeleton
  // is drawn or asked about, so a hidden or unseen one costs nothing.
  const float step = dt * timeScale_;
  if (std::isfinite(step) && step > 0) time_ += step;
}

void SkeletonAnimation::pose() {
  apply();
}

float SkeletonAnimation::animationTime() const {
  const float duration = anim_->duration;
  if (duration <= 0) return 0;
  return loop_ ? std::fmod(time_, duration) : std::min(time_, duration);
}

void SkeletonAnimation::apply() {
  // Without an animation the pose stays as it was left (set-up, or the last frame shown).
  if (!data_ || !anim_) return;
  const float t = animationTime();
  const Posed now{anim_, t, poseEdits_};
  if (now == posed_) return;
  // A channel no timeline of this animation keys keeps its set-up value from one pose to the
  // next, so only a new animation or an edit of the pose calls for the whole set-up pose.
  const bool outright = anim_->channelsUnique;
  const bool fresh = !outright || posed_.anim != anim_ || posed_.edits != poseEdits_;
  posed_ = now;
  const auto& setupBones = data_->bones();
  const auto& setupSlots = data_->slots();
  if (fresh) {
    for (std::size_t i = 0; i < bones_.size(); ++i) {
      skel::toSetup(bones_[i], setupBones[i]);
      bones_[i].written = true;
    }
    wanted_.resize(slots_.size());
    for (std::size_t i = 0; i < slots_.size(); ++i) {
      slots_[i].color = setupSlots[i].color;
      wanted_[i] = &setupSlots[i].attachment;
    }
  }
  // Where each timeline stood at the last pose: moved on only when the time has left its key.
  const auto& timelines = anim_->timelines;
  if (segmentsOf_ != anim_) {
    segments_.assign(timelines.size(), skel::Segment{});
    segmentsOf_ = anim_;
  }
  const std::size_t count = timelines.size();
  skel::Segment* const segs = segments_.data();
  const std::size_t boneCount = bones_.size(), slotCount = slots_.size();
  for (std::size_t n = 0; n < count; ++n) {
    skel::Segment& seg = segs[n];
    const Timeline& tl = timelines[n];
    if (skel::inSegment(seg, t)) {
      // A held key wrote its values at an earlier pose, and with every channel keyed by one
      // timeline alone nothing else has written them since.
      if (seg.hold && !fresh) continue;
    } else {
      skel::enterSegment(tl, t, seg);
    }
    const auto index = static_cast<std::size_t>(tl.index);
    const int key = seg.key;
    if (tl.type == Timeline::Type::Attachment) {
      if (index >= slotCount) continue;
      // Before the first key the set-up attachment shows.
      if (key >= 0 && static_cast<std::size_t>(key) < tl.names.size()) {
        wanted_[index] = &tl.names[static_cast<std::size_t>(key)];
      } else if (outright) {
        wanted_[index] = &setupSlots[index].attachment;
      }
      if (!fresh) show(index, *wanted_[index]);
    } else if (tl.type == Timeline::Type::Color) {
      if (index >= slotCount) continue;
      if (!skel::sampleSegmentColor(seg, t, slots_[index].color) && outright)
        slots_[index].color = setupSlots[index].color;
    } else if (index < boneCount) {
      float v[4];
      const bool sampled = skel::sampleSegment(seg, t, v);
      if (outright) {
        skel::setBoneKey(bones_[index], setupBones[index], tl.type, sampled, v);
      } else if (sampled) {
        skel::applyBoneKey(bones_[index], tl.type, v);
      }
      bones_[index].written = true;
    }
  }
  // A fresh pose shows every slot's attachment; otherwise only keyed ones changed (above).
  if (fresh) {
    for (std::size_t i = 0; i < slotCount; ++i) show(i, *wanted_[i]);
  }
  updateWorldTransform();
}

}  // namespace eng
