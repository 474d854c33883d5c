// Skins: the array form [{ "name", "attachments": { slot: { name: {...} } } }] and the older
// object form { skinName: { slot: { name: {...} } } }.
#include "skeleton_json.h"

namespace eng {

using skel::Json;

// Both forms end in one readSkin call per skin. slotIndex must be filled by then, or every slot
// entry would be skipped as unknown.
void SkeletonJsonReader::readSkins(const Json& skins) {
  if (skins.is_array()) {
    for (const Json& skin : skins) {
      const std::string* name = skel::readString(skin, "name");
      const Json* slots = skel::readObject(skin, "attachments");
      // An "attachments" value that is there but is not an object fits neither of the first two
      // cases, so that skin is counted as malformed rather than taken for an empty one.
      if (name && slots)
        readSkin(*name, *slots);
      else if (name && skin.is_object() && !skin.contains("attachments"))
        readSkin(*name, Json::object());  // an empty skin is still a skin
      else
        ++skipped;
    }
  } else if (skins.is_object()) {
    for (const auto& [name, slots] : skins.items()) {
      if (slots.is_object())
        readSkin(name, slots);
      else
        ++skipped;
    }
  } else {
    ++skipped;
  }
}

void SkeletonJsonReader::readSkin(const std::string& name, const Json& slots) {
  SkinData skin;
  skin.name = name;
  for (const auto& [slotName, attachments] : slots.items()) {
    const int slot = lookup(slotIndex, slotName);
    if (slot < 0 || !attachments.is_object()) {
      ++skipped;
      continue;
    }
    for (const auto& [attName, value] : attachments.items()) {
      // Made anew for each entry, because readAttachment may fill part of it before returning
      // false. The slot's own map is created only once an attachment for it succeeds.
      AttachmentData att;
      if (readAttachment(attName, value, att))
        skin.attachments[slot].emplace(attName, std::move(att));
      else
        ++skipped;
    }
  }
  // Stored even if all its entries were skipped, so the skin can still be chosen by name.
  data.skins_.push_back(std::move(skin));
}

// Reads one entry; a missing type means a region. False makes readSkin drop the entry and count
// it.
bool SkeletonJsonReader::readAttachment(const std::string& name, const Json& value,
                                        AttachmentData& out) {
  if (!value.is_object()) return false;
  const std::string* type = skel::readString(value, "type");
  if (type && *type != "region" && *type != "mesh") return false;  // not drawn by us
  out.name = name;
  const std::string* path = skel::readString(value, "path");
  if (!path) path = skel::readString(value, "name");
  // The key is the name slots ask for, the path is what the atlas is searched for: key "head" with
  // "name" "head2" and no "path" gives name "head" and path "head2".
  out.path = path ? *path : name;
  out.region = data.atlas_ ? data.atlas_->findRegion(out.path) : nullptr;
  if (data.atlas_ && !out.region) ++skipped;  // kept, but it draws nothing
  out.color = skel::readColor(value, "color");
  if (type && *type == "mesh") return readMesh(value, out);
  out.type = AttachmentData::Type::Region;
  out.x = skel::readFloat(value, "x", 0) * scale;
  out.y = skel::readFloat(value, "y", 0) * scale;
  out.rotation = skel::readFloat(value, "rotation", 0);
  out.scaleX = skel::readFloat(value, "scaleX", 1);
  out.scaleY = skel::readFloat(value, "scaleY", 1);
  // The region's original size stands in for a missing width or height and is scaled like a
  // written one: 200 wide at scale 0.5 gives 100. Without a region the size falls to 0.
  const float regionW = out.region ? static_cast<float>(out.region->originalWidth) : 0;
  const float regionH = out.region ? static_cast<float>(out.region->originalHeight) : 0;
  out.width = skel::readFloat(value, "width", regionW) * scale;
  out.height = skel::readFloat(value, "height", regionH) * scale;
  return true;
}

bool SkeletonJsonReader::readMesh(const Json& value, AttachmentData& out) {
  out.type = AttachmentData::Type::Mesh;
  const Json* vertices = skel::readArray(value, "vertices");
  const Json* uvs = skel::readArray(value, "uvs");
  const Json* triangles = skel::readArray(value, "triangles");
  if (!vertices || !uvs || !triangles) return false;
  // Weighted meshes list more numbers than uvs; we only draw unweighted ones.
  if (!skel::readFloats(*vertices, scale, out.vertices) || !skel::readFloats(*uvs, 1, out.uvs) ||
      out.vertices.size() != out.uvs.size() || out.uvs.size() % 2 != 0)
    return false;
  // Two uv numbers make one vertex, so 8 of them allow the indices 0 to 3.
  const auto count = static_cast<std::int64_t>(out.uvs.size() / 2);
  out.triangles.reserve(triangles->size());
  // One or two indices left over at the end are ignored: of 7, the first 6 make two triangles.
  for (std::size_t t = 0; t + 2 < triangles->size(); t += 3) {
    int tri[3];
    bool ok = true;
    for (int k = 0; k < 3 && ok; ++k) {
      const Json& idx = (*triangles)[t + static_cast<std::size_t>(k)];
      // The type is tested before the value is fetched, and the loop stops at the first bad index,
      // so tri is used only when all three entries were set.
      ok = idx.is_number_integer() && idx.get<std::int64_t>() >= 0 &&
           idx.get<std::int64_t>() < count;
      if (ok) tri[k] = static_cast<int>(idx.get<std::int64_t>());
    }
    if (ok)
      out.triangles.insert(out.triangles.end(), tri, tri + 3);
    else
      ++skipped;  // one bad triangle does not spoil the mesh
  }
  return true;
}

}  // namespace eng
