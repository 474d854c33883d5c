/// @file writer.cpp Skeleton JSON and atlas text.
#include "core/writer.h"

#include <cmath>
#include <sstream>

namespace skelgen {

using Json = nlohmann::ordered_json;

namespace {

// Turns the model into the two text formats on disk. skeletonJson builds the skeleton from small
// functions, one for each kind of part, and skeletonText prints it; atlasText lists the regions
// with their places on the rendered page. The JSON type keeps keys in the order they are added, so
// the order of the assignments is the order in the file. Most values equal to the format's default
// are left out, and numbers are rounded, lengths and angles to two decimals.
double r2(double v) {
  const double r = std::round(v * 100.0) / 100.0;
  return r == 0 ? 0.0 : r;  // no "-0.0"
}
// Times need the finer step: a thirtieth of a second stays 0.0333, where two decimals would make
// it 0.03.
double r4(double v) {
  const double r = std::round(v * 10000.0) / 10000.0;
  return r == 0 ? 0.0 : r;
}

// Compares before rounding, so 0.003 against a default of 0 is still written, as 0.0.
void putIf(Json& j, const char* key, double v, double dflt) {
  if (std::abs(v - dflt) > 1e-6) j[key] = r2(v);
}

Json boneJson(const BoneDef& b) {
  Json j;
  j["name"] = b.name;
  // A bone without this key is the root.
  if (!b.parent.empty()) j["parent"] = b.parent;
  putIf(j, "x", b.x, 0);
  putIf(j, "y", b.y, 0);
  putIf(j, "rotation", b.rotation, 0);
  putIf(j, "scaleX", b.scaleX, 1);
  putIf(j, "scaleY", b.scaleY, 1);
  return j;
}

Json slotJson(const SlotDef& s) {
  Json j;
  j["name"] = s.name;
  j["bone"] = s.bone;
  if (!s.attachment.empty()) j["attachment"] = s.attachment;
  if (!(s.color == kWhite)) j["color"] = toHex(s.color);
  return j;
}

// Position and size are written even when 0; the path is left out when it equals the name, which
// is the key the attachment is stored under.
Json attachmentJson(const AttachmentDef& a) {
  Json j;
  j["type"] = "region";
  if (a.path != a.name) j["path"] = a.path;
  j["x"] = r2(a.x);
  j["y"] = r2(a.y);
  putIf(j, "rotation", a.rotation, 0);
  putIf(j, "scaleX", a.scaleX, 1);
  putIf(j, "scaleY", a.scaleY, 1);
  j["width"] = r2(a.width);
  j["height"] = r2(a.height);
  return j;
}

Json skinJson(const SkinDef& s) {
  Json slots = Json::object();
  for (const auto& [slot, list] : s.slots) {
    Json att = Json::object();
    // Stored by key, so a second attachment of the same name in a slot would replace the first.
    for (const AttachmentDef& a : list) att[a.name] = attachmentJson(a);
    slots[slot] = att;
  }
  return Json{{"name", s.name}, {"attachments", slots}};
}

template <typename Key>
void curveOf(Json& j, const Key& k) {
  // Linear is the default and gets no entry.
  if (k.curve == Curve::Stepped) j["curve"] = "stepped";
}

// `single` is for rotation, which has one number under "value"; translate and scale write both as
// "x" and "y".
Json valueKeys(const std::vector<ValueKey>& keys, bool single) {
  Json arr = Json::array();
  for (const ValueKey& k : keys) {
    Json j;
    j["time"] = r4(k.time);
    if (single) {
      j["value"] = r2(k.a);
    } else {
      j["x"] = r2(k.a);
      j["y"] = r2(k.b);
    }
    curveOf(j, k);
    arr.push_back(j);
  }
  return arr;
}

Json animationJson(const AnimationDef& an) {
  // Starts as an object because a default Json is null, and an animation without timelines must
  // come out as {}.
  Json j = Json::object();
  if (!an.bones.empty()) {
    Json bones = Json::object();
    for (const auto& [name, tl] : an.bones) {
      Json b = Json::object();
      if (!tl.rotate.empty()) b["rotate"] = valueKeys(tl.rotate, true);
      if (!tl.translate.empty()) b["translate"] = valueKeys(tl.translate, false);
      if (!tl.scale.empty()) b["scale"] = valueKeys(tl.scale, false);
      bones[name] = b;
    }
    j["bones"] = bones;
  }
  if (!an.slots.empty()) {
    Json slots = Json::object();
    for (const auto& [name, tl] : an.slots) {
      Json s = Json::object();
      if (!tl.attachment.empty()) {
        Json arr = Json::array();
        for (const AttachKey& k : tl.attachment) {
          Json key{{"time", r4(k.time)}};
          // A hiding key is written as an explicit null, keeping it apart from any attachment
          // name.
          key["name"] = k.name ? Json(*k.name) : Json(nullptr);
          arr.push_back(key);
        }
        s["attachment"] = arr;
      }
      if (!tl.rgba.empty()) {
        Json arr = Json::array();
        for (const ColorKey& k : tl.rgba) {
          Json key{{"time", r4(k.time)}, {"color", toHex(k.color)}};
          curveOf(key, k);
          arr.push_back(key);
        }
        s["rgba"] = arr;
      }
      slots[name] = s;
    }
    j["slots"] = slots;
  }
  return j;
}

}  // namespace

// Bones and slots are arrays because their order matters: parents before children, and slots in
// draw order. Animations are keyed by name, so names must be unique or the later one replaces the
// earlier.
Json skeletonJson(const SkeletonDef& sk) {
  Json j;
  j["skeleton"] = Json{{"width", r2(sk.width)}, {"height", r2(sk.height)}};
  Json bones = Json::array();
  for (const BoneDef& b : sk.bones) bones.push_back(boneJson(b));
  j["bones"] = bones;
  Json slots = Json::array();
  for (const SlotDef& s : sk.slots) slots.push_back(slotJson(s));
  j["slots"] = slots;
  Json skins = Json::array();
  for (const SkinDef& s : sk.skins) skins.push_back(skinJson(s));
  j["skins"] = skins;
  Json anims = Json::object();
  for (const AnimationDef& a : sk.animations) anims[a.name] = animationJson(a);
  j["animations"] = anims;
  return j;
}

std::string skeletonText(const SkeletonDef& sk) {
  // Indents by one space a level. dump throws if a name is not valid UTF-8.
  return skeletonJson(sk).dump(1) + "\n";
}

// The regions follow the atlas's order, not their place on the page. Each is looked up in
// page.rects by name, so the page must have been rendered from this same atlas.
std::string atlasText(const AtlasDef& atlas, const RenderedAtlas& page) {
  std::ostringstream out;
  out << atlas.file << ".png\n"
      << "size: " << page.pageW << "," << page.pageH << "\n"
      << "format: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
  for (const RegionDef& r : atlas.regions) {
    const PixelRect& px = page.rects.at(r.name);
    // Size and original size are equal and the offset is 0 because each picture is listed whole,
    // with no trimmed border, and unturned.
    out << r.name << "\n  rotate: false\n"
        << "  xy: " << px.x << ", " << px.y << "\n"
        << "  size: " << px.w << ", " << px.h << "\n"
        << "  orig: " << px.w << ", " << px.h << "\n"
        << "  offset: 0, 0\n  index: -1\n";
  }
  return out.str();
}

}  // namespace skelgen
