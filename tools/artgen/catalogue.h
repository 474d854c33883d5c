/// @file catalogue.h Every picture the generator makes: one table of file name, size and the
/// function that draws it. Skeleton atlas pages (under "spine/") are not in it; they come with
/// the skeletons.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "artgen/canvas.h"

namespace artgen {

/// Draws a picture of w x h pixels; `variant` tells the members of a family apart
/// ("play/ic%d.png", "maps/ils%d.png" ...).
using DrawFn = void (*)(cairo_t* cr, int w, int h, int variant);

struct Picture {
  std::string name;  // file name inside the asset folder; ".jpg" pictures are written as JPEG
  int width = 0;
  int height = 0;
  DrawFn draw = nullptr;
  int variant = 0;
};

const std::vector<Picture>& catalogue();
/// The entry of that file name, or null.
const Picture* findPicture(const std::string& name);
/// Draws one picture on a fresh transparent canvas.
std::unique_ptr<Canvas> render(const Picture& picture);

}  // namespace artgen
