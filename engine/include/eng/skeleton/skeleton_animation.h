/// @file skeleton_animation.h Nodes that pose and draw a skeleton. A SkeletonRenderer made from
/// files owns its data; any number of SkeletonAnimation nodes may share that data, each with
/// its own pose, skin and animation. Unknown skin or animation names are logged and ignored.
/// A node built from missing data draws nothing (and says so once in the log).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "eng/node.h"
#include "eng/skeleton/region_quad.h"
#include "eng/skeleton/skeleton_data.h"

namespace eng {

namespace skel {
struct Segment;
}

class SkeletonRenderer : public Node {
 public:
  static std::shared_ptr<SkeletonRenderer> createWithFile(const std::string& jsonName,
                                                          const std::string& atlasName,
                                                          float scale = 1.0f);
  static std::shared_ptr<SkeletonRenderer> createWithData(std::shared_ptr<const SkeletonData> d);
  const char* kindName() const override { return "skeleton"; }

  const std::shared_ptr<const SkeletonData>& getSkeletonData() const { return data_; }
  bool isValid() const { return data_ != nullptr; }
  /// Returns false (and logs) when the skin does not exist; the current skin stays.
  bool setSkin(const std::string& name);
  const std::string& getSkinName() const { return skinName_; }
  void setToSetupPose();
  void setBonesToSetupPose();
  void setSlotsToSetupPose();
  /// The attachment a slot shows now ("" = none); for tests.
  std::string getSlotAttachment(const std::string& slot) const;
  /// World-space (node-local) transform of a bone after the last pose: a, b, c, d, x, y.
  Affine getBoneWorld(const std::string& bone) const;
  /// Poses the skeleton for its animation's present time now, as drawing it would.
  void updatePose() { bringUpToDate(); }

  void draw(DrawContext& ctx, const Affine& world, std::uint8_t opacity) override;

 protected:
  SkeletonRenderer() = default;
  void init(std::shared_ptr<const SkeletonData> d);
  /// Recomputes bone world transforms from local values.
  void updateWorldTransform();
  /// Brings the pose up to date before it is drawn or read; animated nodes pose here.
  virtual void pose() {}
  /// pose(), then the bones' world transforms if they were left behind by a set-up pose.
  void bringUpToDate() {
    pose();
    if (worldStale_) updateWorldTransform();
  }
  /// Poses a node whose pose is only being read (the pose is a cache of the animation's state).
  void poseForReading() const { const_cast<SkeletonRenderer*>(this)->bringUpToDate(); }

  /// The local values of a bone, in the order localTransform takes them.
  struct BoneLocal {
    float x, y, rotation, scaleX, scaleY, shearX, shearY;
  };
  struct BonePose : BoneLocal {
    Affine world;
    // What world was last made from: updateWorldTransform recomputes a bone only when these
    // differ from its local values now, or its parent moved. computed = false forces it.
    BoneLocal madeFrom{};
    Affine local;
    bool computed = false;
    bool moved = false;  // world changed in the last updateWorldTransform
    // Local values written since the last updateWorldTransform: a bone nothing wrote (a held key
    // left in place) is not compared with what its transform was made from.
    bool written = true;
  };
  struct SlotPose {
    Color4B color;
    std::string attachment;
    const AttachmentData* attached = nullptr;  // attachment resolved in the current skin
    // The name in data_ that attachment was last copied from by show(); any other change of
    // attachment clears it. The data never changes, so the same address means the same name.
    const std::string* shownFrom = nullptr;
  };
  /// Shows a named attachment in a slot; looks it up only when the name changes.
  void attach(std::size_t slot, const std::string& name);
  /// attach() for a name owned by data_: does nothing when it is the one shown already.
  void show(std::size_t slot, const std::string& dataName);
  /// Local transform of a bone, recomputed only when its local values changed; true then.
  static bool refreshLocal(BonePose& b);
  /// Looks up again what every slot shows (after a skin change).
  void resolveAttachments();
  std::shared_ptr<const SkeletonData> data_;
  const SkinData* skin_ = nullptr;
  std::string skinName_ = "default";
  std::vector<BonePose> bones_;
  std::vector<SlotPose> slots_;
  /// Counts changes of the pose made other than by playing an animation (set-up pose, skin).
  std::uint32_t poseEdits_ = 0;
  /// The bones were set to their set-up pose after the world transforms were last made. They
  /// are made when the pose is next drawn or read: an effect shown again is set up and then
  /// posed at once for its animation, and only that pose is ever seen.
  bool worldStale_ = false;
  std::vector<skel::RegionQuad> quads_;  // per slot: what its region attachment draws
  /// The node-space box of what the last draw showed (drawnValid_: it showed something); a
  /// skeleton whose box lies far outside the visible area is neither posed nor drawn.
  bool whollyOutside(const DrawContext& ctx, const Affine& world) const;
  Rect drawnLocal_;
  bool drawnValid_ = false;
  /// The page pictures this node draws with, taken when it is first drawn and kept while it
  /// lives (the atlas of shared data may hold them by name only).
  const std::vector<TexturePtr>& pagePictures();
  std::vector<TexturePtr> pages_;
  std::vector<Vertex> scratch_;
  std::vector<int> scratchIdx_;
};

class SkeletonAnimation : public SkeletonRenderer {
 public:
  static std::shared_ptr<SkeletonAnimation> createWithData(std::shared_ptr<const SkeletonData> d);
  static std::shared_ptr<SkeletonAnimation> createWithJsonFile(const std::string& jsonName,
                                                               const std::string& atlasName,
                                                               float scale = 1.0f);
  ~SkeletonAnimation() override;

  /// Starts an animation on a track (only track 0 is mixed; others are accepted and kept
  /// separately). Unknown names are logged and ignored. Returns false then.
  bool setAnimation(int track, const std::string& name, bool loop);
  void clearTracks();
  /// Name of the animation on track 0, "" when none.
  const std::string& getAnimationName() const { return animName_; }
  bool isLooping() const { return loop_; }
  /// Seconds played of the current animation.
  float getTrackTime() const { return time_; }
  /// True when a non-looping animation reached its end.
  bool isComplete() const;
  void setTimeScale(float s) { timeScale_ = s; }

  /// Advances the animation by dt seconds. The pose follows when the node is drawn (or a bone
  /// or slot is asked about), once for each new animation time: a node that is hidden, off
  /// screen or never drawn keeps its clock going without being posed.
  void update(float dt) override;
  void onEnter() override;

 protected:
  SkeletonAnimation();  // out of line, as is the destructor: skel::Segment is private
  void pose() override;

 private:
  void apply();
  float animationTime() const;
  const AnimationData* anim_ = nullptr;
  std::vector<const std::string*> wanted_;  // scratch: the attachment each slot will show
  // Per timeline of segmentsOf_: where it stood when last sampled (skel::Segment).
  std::vector<skel::Segment> segments_;
  const AnimationData* segmentsOf_ = nullptr;
  // The pose apply() made last: of which animation, at what time, after how many edits. A pose
  // depends on nothing else (the data never changes; set-up poses and skin changes count as
  // edits), so asking for the same one again does nothing.
  struct Posed {
    const AnimationData* anim = nullptr;
    float time = 0;
    std::uint32_t edits = 0;
    bool operator==(const Posed&) const = default;
  };
  Posed posed_;
  std::string animName_;
  bool loop_ = false;
  float time_ = 0;
  float timeScale_ = 1;
};

}  // namespace eng
