#pragma once
// The temporary copy that a compaction writes beside its file. Its name does not grow with the
// file's: ".<16 hex digits naming the file>.<8 hex digits>.compact" (42 characters with its journal
// at most), so a report file may take a name almost as long as its folder allows. A compaction that
// crashed leaves its full-size copy behind; the next opening or compaction of the file, holding the
// file's lock (so that no compaction of it is running), removes it, and also the copies of earlier
// versions of the program, which were named "<file name>.compact-<8 hex digits>.tmp".

#include <filesystem>

namespace db {

// A free name for a new compacted copy of `file`.
std::filesystem::path compactCopyBeside(const std::filesystem::path& file);

// Removes the copies (and their journals) that earlier compactions of `file` left; a copy that
// cannot be removed is left where it is.
void removeLeftoverCompactCopies(const std::filesystem::path& file);

}  // namespace db
