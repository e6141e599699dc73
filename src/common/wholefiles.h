#pragma once
// Whether a report file's pages and indexes are whole, without reading all of them at every start.
//
// Reading a whole file through (SQLite's quick check) takes as long as copying it: most of a start
// on a large file. So a file found whole, or left by this program after it was found whole, is
// remembered by what changes whenever anything writes it: its size, modification and status-change
// times, inode and the change counter in its header. While those stay as remembered the file is
// taken as whole; a file that anything else changed, or that a crash left before it was
// remembered, is read through again. The last file is remembered in ReportFileChecks.ini in the
// program folder.
//
// The same goes for what the start learns about the program's own file: a file this program took
// up (found current, complete and writable) and left as it stands is that still, and a file that
// the in-place update left as it stands has nothing left to update. Both hold only for the layout
// and update steps of the program that remembered them: another version of the program checks
// the file afresh.

#include <filesystem>

namespace db {
class Database;
}

namespace wholefiles {

// Whether `db` (open on `file`) is whole: remembered so and unchanged, or read through now (and
// then remembered). An error while it is read counts as damage.
bool isWhole(db::Database& db, const std::filesystem::path& file);

// Remembers the file as taken up (and so whole) as it stands now. For the program's own file once
// it has written it (after the start, at the end of a session): it was whole, current and writable
// when taken up and only this program, through its transactions, wrote to it since.
void remember(const std::filesystem::path& file);

// Whether the file stands as this program remembered it when it had taken it up.
bool isTakenUp(const std::filesystem::path& file);

// Remembers the file as the in-place update has just left it, and tells whether it still stands so.
void rememberUpdated(const std::filesystem::path& file);
bool isUpdated(const std::filesystem::path& file);

}  // namespace wholefiles
