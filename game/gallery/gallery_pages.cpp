/// @file gallery_pages.cpp
#include "gallery/gallery_pages.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

#include "eng/skeleton/skeleton_data.h"
#include "gallery/skeleton_catalogue.h"

namespace gallery {
namespace {

// The comparison is case-sensitive: "a.png" counts, "a.PNG" does not.
bool isPicture(const std::filesystem::path& p) {
  const std::string ext = p.extension().string();
  return ext == ".png" || ext == ".jpg";
}

/// The skins of a skeleton: those the game sets, then any other the file holds.
std::vector<std::string> skinsOf(const SkeletonEntry& e) {
  std::vector<std::string> skins = e.skins;
  // A skeleton that fails to load keeps its catalogue skins, so it still gets pages.
  if (auto data = eng::SkeletonData::load(e.json, e.atlas, 1.0f)) {
    for (const eng::SkinData& s : data->skins()) {
      if (std::find(skins.begin(), skins.end(), s.name) == skins.end()) skins.push_back(s.name);
    }
  }
  // With no skin at all the entry would get no page.
  if (skins.empty()) skins.emplace_back("default");
  return skins;
}

}  // namespace

std::vector<std::string> picturesUnder(const std::vector<std::string>& assetDirs) {
  // The set sorts the names and merges a name found in two folders into one page.
  std::set<std::string> names;
  for (const std::string& dir : assetDirs) {
    std::error_code ec;
    const std::filesystem::path root(dir);
    std::filesystem::recursive_directory_iterator it(root, ec), end;
    // Errors go to ec instead of being thrown: a folder that can't be opened is skipped, and a
    // failed step ends the walk of that folder, not of the next ones.
    for (; !ec && it != end; it.increment(ec)) {
      if (!it->is_regular_file(ec) || !isPicture(it->path())) continue;
      names.insert(std::filesystem::relative(it->path(), root, ec).generic_string());
    }
  }
  return {names.begin(), names.end()};
}

std::vector<GalleryPage> galleryPages(const std::vector<std::string>& assetDirs) {
  std::vector<GalleryPage> pages;
  for (const SkeletonEntry& e : skeletonCatalogue()) {
    for (const std::string& skin : skinsOf(e))
      pages.push_back({GalleryPage::Kind::Skeleton, e.json, e.atlas, skin, e.centred});
  }
  for (const std::string& name : picturesUnder(assetDirs))
    pages.push_back({GalleryPage::Kind::Picture, name, {}, {}, true});
  return pages;
}

// With three skeleton pages followed by two pictures, page 1 leads to 3 and page 4 leads back to
// 0. An index past the end, as with an empty list, comes back unchanged.
std::size_t otherSection(const std::vector<GalleryPage>& pages, std::size_t current) {
  if (current >= pages.size()) return current;
  const GalleryPage::Kind here = pages[current].kind;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (pages[i].kind != here) return i;
  }
  return current;
}

}  // namespace gallery
