/// @file gallery_pages.h What the gallery shows, one page at a time: each skeleton in each of its
/// skins (playing all its animations in turn), then each picture of the asset folder.
#pragma once

#include <string>
#include <vector>

namespace gallery {

struct GalleryPage {
  enum class Kind { Skeleton, Picture } kind = Kind::Picture;
  std::string file;   ///< skeleton file or picture name
  std::string atlas;  ///< skeletons only
  std::string skin;   ///< skeletons only
  bool centred = false;
};

/// Skeleton pages for every entry of the catalogue and every skin of its file (the skins the
/// game sets first), then a page per picture under the asset folders, sorted by name.
std::vector<GalleryPage> galleryPages(const std::vector<std::string>& assetDirs);

/// Every .png and .jpg under the folders, as asset names ("maps/ic0.png"), sorted, each once.
std::vector<std::string> picturesUnder(const std::vector<std::string>& assetDirs);

/// The index of the first page of the other section (skeletons <-> pictures), or `current`
/// when there is only one section.
std::size_t otherSection(const std::vector<GalleryPage>& pages, std::size_t current);

}  // namespace gallery
