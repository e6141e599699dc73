#pragma once
// Settings files with the Win32 profile semantics: sections and keys compare without case, a
// missing file, section or key gives the default, values are trimmed and one pair of surrounding
// quotes is stripped. A write creates the file, section or key in place and keeps every other line.
// Values are read whole (no 254-character cut). Lines may end in CR, LF or CRLF, and each line is
// read as UTF-8 where it is valid UTF-8, else as Windows-1252; written lines keep the file's own
// line break and encoding.
//
// Only an ordinary file of at most kMaxFileSize bytes is read. Anything else in a settings file's
// place is taken as damaged: it reads as missing, every write to it fails, and the user is told
// once per file in a run (through ui::msgBox, when a backend is installed). A read-only file (no
// write permission, as the Windows read-only attribute) is read as usual, and every write fails.

#include <QString>
#include <filesystem>

namespace ini {

// No settings file comes near this size; a larger one is taken as damaged and never read.
inline constexpr qsizetype kMaxFileSize = 1024 * 1024;

QString read(const QString& section, const QString& key, const QString& defaultValue,
             const std::filesystem::path& file);
// Whether the file holds the key at all (an empty value counts), which `read` cannot tell apart.
bool hasKey(const QString& section, const QString& key, const std::filesystem::path& file);
// Returns false when the file cannot be written (read-only, damaged, or the folder refuses it); the
// file is then left as it was.
bool write(const QString& section, const QString& key, const QString& value, const std::filesystem::path& file);
// Removes a key (Win32: a null value). Returns false when the file cannot be written.
bool removeKey(const QString& section, const QString& key, const std::filesystem::path& file);

}  // namespace ini
