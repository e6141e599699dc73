#pragma once
// Reading and writing a settings file as a whole. Only an ordinary file up to kMaxFileSize is read:
// anything else in its place (a FIFO, a device, a folder, a file without end) is taken as damaged,
// never opened or replaced, and the user is told once per file in a run.

#include <filesystem>
#include <optional>

#include "platform/ini_document.h"

namespace ini {

enum class FileState {
    Missing,     // no file: an empty document, and a write creates it
    Read,        // read whole
    Unreadable,  // there, but this user may not read it
    Damaged,     // not an ordinary file, or too large: the user has been told
};

struct LoadedFile {
    FileState state = FileState::Missing;
    Document document;
    bool readOnly = false;  // the file allows no writing (as the Windows read-only attribute does)
};

LoadedFile loadFile(const std::filesystem::path& path);

// Replaces the file's contents all at once; false when it cannot be written (it is then as it was).
bool saveFile(const std::filesystem::path& path, const Document& document);

}  // namespace ini
