#pragma once
// The program folder and the file operations the program needs with Windows' meaning.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <source_location>

namespace paths {

// The folder of the executable; tests point it at a temporary folder.
std::filesystem::path programFolder();
// An empty path goes back to the executable's folder.
void setProgramFolder(const std::filesystem::path& folder);

// folder / name; an empty folder gives the name alone.
std::filesystem::path join(const std::filesystem::path& folder, const QString& name);

// QString <-> path without loss for any file name the system can hold.
std::filesystem::path toPath(const QString& text);
QString fromPath(const std::filesystem::path& path);

// The file operations raise AppError with the caller's line, as the run time's own statements do.

// Renames without ever replacing: error 58 when `to` exists, 53 when `from` is missing,
// 75 for any other failure. Works across file systems by copy and remove.
void renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to,
                     std::source_location where = std::source_location::current());

// Copies a file; with overwrite false an existing target gives error 58. The copy goes to a
// temporary name first and is renamed into place, so a failed copy leaves no partial target.
void copyFile(const std::filesystem::path& from, const std::filesystem::path& to, bool overwrite,
              std::source_location where = std::source_location::current());

// Replaces the whole contents of `file` (created when missing) so that it is either all new or all
// as it was: the bytes go to a temporary file beside it, are flushed to disk and renamed over it.
// A symbolic link is followed; an existing file keeps its permissions. Error 61 when the disk is
// full, 75 for any other failure.
void writeFileAtomic(const std::filesystem::path& file, const QByteArray& contents,
                     std::source_location where = std::source_location::current());

// Free bytes available to this user on the file system that holds `path`; 0 when unknown.
std::uint64_t freeDiskSpace(const std::filesystem::path& path);

// A private temporary folder for this process (created on first use, mode 0700). Nothing is ever
// written to the current directory.
std::filesystem::path privateTempFolder();

}  // namespace paths
