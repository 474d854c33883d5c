/// @file builder.h Building one skeleton: bones, parts (a region drawn by a Cairo callback plus
/// the slot that shows it), extra attachments, skins and animations. Characters are authored
/// facing right; a builder made with facingLeft flips the finished skeleton and its pictures.
#pragma once

#include <string>
#include <vector>

#include "core/anim.h"
#include "core/model.h"

namespace skelgen {

/// A picture placed on a bone: size in units, painter, and its centre and turn on the bone.
struct Part {
  double w = 0, h = 0;
  Painter paint;
  double x = 0, y = 0, rot = 0;
};

class SkeletonBuilder {
 public:
  SkeletonBuilder(AtlasDef& atlas, std::string file, bool facingLeft = false);

  void bone(const std::string& name, const std::string& parent, double x, double y,
            double rotation = 0, double scaleX = 1, double scaleY = 1);
  /// A new slot `slot` on `bone`, drawn after the slots so far, showing attachment `slot`.
  void part(const std::string& slot, const std::string& bone, const Part& p);
  /// A new slot whose pictures only appear when a timeline switches them on.
  void hiddenPart(const std::string& slot, const std::string& bone, const Part& p);
  /// Another attachment `name` for an existing slot.
  void alt(const std::string& slot, const std::string& name, const Part& p);
  /// Moves `slot` in the draw order to just before `before`.
  void drawBefore(const std::string& slot, const std::string& before);
  void slotColor(const std::string& slot, Color8 c);

  /// A skin holding a copy of every attachment of "default".
  void copySkin(const std::string& name);
  /// Replaces one attachment of a skin with its own picture.
  void skinPart(const std::string& skin, const std::string& slot, const Part& p);

  /// The animation of that name, started empty if there is none yet.
  AnimBuilder anim(const std::string& name);
  bool hasBone(const std::string& name) const;
  SkeletonDef& def() { return sk_; }

  /// Flips if facing left, measures the set-up pose and adds the skeleton to its atlas.
  void finish();

 private:
  AttachmentDef addRegion(const std::string& regionName, const std::string& name, const Part& p);
  SkinDef& skin(const std::string& name);
  std::vector<AttachmentDef>& skinSlot(SkinDef& s, const std::string& slot);

  AtlasDef& atlas_;
  SkeletonDef sk_;
  bool facingLeft_;
};

}  // namespace skelgen
