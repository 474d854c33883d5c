/// @file wal_image.h The bytes of an SQLite database as a reader sees them, taken without SQLite:
/// the main file with every committed frame of its write-ahead log applied. Nothing is
/// created or changed beside the file, which SQLite itself cannot promise for a database in
/// write-ahead-log mode that it may not write (it wants the log's index file).
#pragma once

#include <optional>
#include <string>

namespace eng::sqlite {

/// The database image of path and path + "-wal"; nullopt when the main file cannot be read or
/// is larger than a store can be. A log that is absent, damaged or from another database adds
/// nothing; frames after the last valid commit are left out, as SQLite leaves them out. The
/// image is marked as a rollback-journal database, so that it opens from memory.
std::optional<std::string> readCommittedImage(const std::string& path);

}  // namespace eng::sqlite
