#pragma once
// Settings files with the Win32 profile semantics: sections and keys compare without case, a
// missing file, section or key gives the default, values are trimmed and one pair of surrounding
// quotes is stripped. A write creates the file, section or key in place and keeps every other line.
// Values are read whole (no 254-character cut).

#include <QString>
#include <filesystem>

namespace ini {

QString read(const QString& section, const QString& key, const QString& defaultValue,
             const std::filesystem::path& file);
// Whether the file holds the key at all (an empty value counts), which `read` cannot tell apart.
bool hasKey(const QString& section, const QString& key, const std::filesystem::path& file);
// Returns false when the file cannot be written; the file is then left as it was.
bool write(const QString& section, const QString& key, const QString& value, const std::filesystem::path& file);
// Removes a key (Win32: a null value). Returns false when the file cannot be written.
bool removeKey(const QString& section, const QString& key, const std::filesystem::path& file);

}  // namespace ini
