/// @file generate.h Writing the pictures of the catalogue into an asset folder.
#pragma once

#include <ostream>
#include <string>

#include "artgen/catalogue.h"

namespace artgen {

/// Creates the folder a file is to be written into; false if it cannot be made.
bool makeParentDir(const std::string& path);
/// Writes one picture under dir (creating its sub-folder); false if it cannot be written.
bool writePicture(const Picture& picture, const std::string& dir);
/// Writes every picture of the catalogue; reports failures on `log` and returns their number.
int writeAll(const std::string& dir, std::ostream& log);

}  // namespace artgen
