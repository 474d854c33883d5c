/// @file input_file.h Reading a file named by the user (a level, a profile, a script, a
/// replay) when it may be anything: a directory, a FIFO that never delivers, a device that
/// never ends, or bytes meant to garble a terminal or a log.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

inline constexpr std::size_t kMaxInputBytes = 64u << 20;

/// Reads a whole regular file into text. Anything else is refused without blocking: false and
/// error = "cannot read PATH: why" (a directory, not a regular file, the system's reason, or
/// larger than maxBytes), with the path made printable.
bool readInputFile(const std::string& path, std::string& text, std::string& error,
                   std::size_t maxBytes = kMaxInputBytes);

/// Text fit for one log line: at most maxBytes of it, control characters, bytes outside
/// printable ASCII and backslashes written as escapes (\n, \t, \xNN, \\), and "..." when cut.
std::string printable(std::string_view text, std::size_t maxBytes = 80);

/// Why a folder is not the game's asset folder (it is missing, not a folder, or holds no level
/// file or no picture); empty when it is one.
std::string assetFolderProblem(const std::string& dir);
/// Why a folder holds no picture (missing, not a folder, or no PNG file in it or in its
/// "spine" folder); empty when it holds one.
std::string pictureFolderProblem(const std::string& dir);

}  // namespace cli
