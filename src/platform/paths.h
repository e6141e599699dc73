#pragma once
// The program folder and the file operations the program needs with Windows' meaning.

#include <QString>
#include <cstdint>
#include <filesystem>

namespace paths {

// The folder of the executable; tests point it at a temporary folder.
std::filesystem::path programFolder();
void setProgramFolder(const std::filesystem::path& folder);

// folder / name; an empty folder gives the name alone.
std::filesystem::path join(const std::filesystem::path& folder, const QString& name);

// QString <-> path without loss for any file name the system can hold.
std::filesystem::path toPath(const QString& text);
QString fromPath(const std::filesystem::path& path);

// Renames without ever replacing: error 58 when `to` exists, 53 when `from` is missing,
// 75 for any other failure. Works across file systems by copy and remove.
void renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);

// Copies a file; with overwrite false an existing target gives error 58. The copy goes to a
// temporary name first and is renamed into place, so a failed copy leaves no partial target.
void copyFile(const std::filesystem::path& from, const std::filesystem::path& to, bool overwrite);

// Free bytes available to this user on the file system that holds `path`; 0 when unknown.
std::uint64_t freeDiskSpace(const std::filesystem::path& path);

// A private temporary folder for this process (created on first use, mode 0700). Nothing is ever
// written to the current directory.
std::filesystem::path privateTempFolder();

}  // namespace paths
