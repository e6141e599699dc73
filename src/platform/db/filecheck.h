#pragma once
// The checks a database file passes before SQLite sees it, each failure with its Jet/VB number.

#include <QString>
#include <filesystem>

namespace db {

QString fileText(const std::filesystem::path& path);

// The canonical path of an existing database file. Empty name: 52; a folder that does not exist or
// a path through a file: 3044; a missing file: 3024; a folder instead of a file: 3044; no access: 3051.
std::filesystem::path existingDatabaseFile(const std::filesystem::path& file);

// Refuses a file that does not start with the SQLite header (an empty or text file): 3343.
void checkDatabaseHeader(const std::filesystem::path& file);

// The canonical path for a new file: 58 when it exists, 3044 without its folder, 75 when the folder
// cannot be written.
std::filesystem::path newDatabaseFile(const std::filesystem::path& file);

// Flushes a file, or a folder's entries, to disk; false when that fails.
bool syncPath(const std::filesystem::path& path);

}  // namespace db
