/*
 * Reads and writes settings through loadFile, Document and saveFile: every call loads and parses
 * the file afresh, so nothing is cached between calls. Section and key names are trimmed before
 * use, a read with a blank name gives the default, and a write saves only when the file can be
 * written and its bytes change.
 */
#include "platform/ini.h"

#include "platform/ini_file.h"

namespace ini {
namespace {

QString stripQuotes(const QString& value) {
    // Strips one matching pair only: "\"abc\"" gives abc, while 'x" and a lone quote stay as they
    // are.
    if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) &&
        value.back() == value.front()) {
        return value.mid(1, value.size() - 2);
    }
    return value;
}

// Names that would read back as something else (or as several lines) are refused.
bool validName(const QString& name, QLatin1Char forbidden) {
    // forbidden is "]" for a section name and "=" for a key.
    return !name.isEmpty() && !name.contains(QLatin1Char('\n')) && !name.contains(QLatin1Char('\r')) &&
           !name.contains(forbidden);
}

bool validKey(const QString& key) {
    // A key starting with ";" would read back as a comment and one starting with "[" as a section
    // header.
    return validName(key, QLatin1Char('=')) && !key.startsWith(QLatin1Char(';')) && !key.startsWith(QLatin1Char('['));
}

bool validValue(const QString& value) {
    return !value.contains(QLatin1Char('\n')) && !value.contains(QLatin1Char('\r'));
}

bool writable(const LoadedFile& loaded) {
    // A missing file may be created; a damaged one is never written.
    return loaded.state == FileState::Missing || (loaded.state == FileState::Read && !loaded.readOnly);
}

std::optional<QString> storedValue(const QString& section, const QString& key, const std::filesystem::path& file) {
    // A blank name finds nothing, so read returns the default and hasKey returns false.
    if (section.trimmed().isEmpty() || key.trimmed().isEmpty()) {
        return std::nullopt;
    }
    return loadFile(file).document.value(section.trimmed(), key.trimmed());
}

}  // namespace

QString read(const QString& section, const QString& key, const QString& defaultValue,
             const std::filesystem::path& file) {
    const std::optional<QString> value = storedValue(section, key, file);
    return value ? stripQuotes(*value) : defaultValue;
}

bool hasKey(const QString& section, const QString& key, const std::filesystem::path& file) {
    return storedValue(section, key, file).has_value();
}

bool write(const QString& section, const QString& key, const QString& value, const std::filesystem::path& file) {
    const QString sectionName = section.trimmed();
    const QString keyName = key.trimmed();
    // The value is checked untrimmed; only names are trimmed.
    if (!validName(sectionName, QLatin1Char(']')) || !validKey(keyName) || !validValue(value)) {
        return false;
    }
    LoadedFile loaded = loadFile(file);
    if (!writable(loaded)) {
        return false;
    }
    // A write that changes nothing leaves the file alone: the start writes several settings that
    // hold their value already, and each save replaces the file and waits for the disk.
    const QByteArray before = loaded.document.bytes();
    loaded.document.setValue(sectionName, keyName, value);
    // A missing file is always saved, even when the new line is its whole content.
    if (loaded.state == FileState::Read && loaded.document.bytes() == before) {
        return true;
    }
    return saveFile(file, loaded.document);
}

bool removeKey(const QString& section, const QString& key, const std::filesystem::path& file) {
    LoadedFile loaded = loadFile(file);
    if (!loaded.document.removeKey(section.trimmed(), key.trimmed())) {
        // Removing an absent key succeeds on a missing or read-only file but fails on a damaged
        // one.
        return loaded.state != FileState::Damaged;  // nothing to remove, nothing to write
    }
    // A read-only or damaged file reports false and is left as it was.
    return writable(loaded) && saveFile(file, loaded.document);
}

}  // namespace ini
