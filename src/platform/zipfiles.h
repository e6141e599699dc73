#pragma once
// Zip archives: reading a package whose contents come from outside, with every entry checked
// before a byte of it is used, and writing archives of our own files.
//
// An entry is accepted only when it is a regular file at the top level of the archive: its name
// is not empty and holds no "/", "\", ".." or NUL; folders, symbolic links, devices, encrypted and
// oversized entries are refused, and so is an archive that names a file twice.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace zipfiles {

// Why reading stopped. The number is the one an "Extraction (n)" record shows.
enum Result : int {
    Extracted = 0,
    NotAZip = 1,          // not a zip archive, or one too damaged to list
    UnsafeName = 2,       // a name that is not a plain file name
    NotARegularFile = 3,  // a folder, a symbolic link, a device
    TooLarge = 4,         // an entry, or all of them together, past the limits
    Unreadable = 5,       // damaged (checksum), encrypted or packed in a way we cannot read
    WriteFailed = 6,      // the unpacked file could not be written
    DuplicateName = 7,    // two entries of the same name
};

struct Limits {
    std::uint64_t maxEntrySize = std::uint64_t{256} << 20;
    std::uint64_t maxTotalSize = std::uint64_t{1} << 30;
    std::int64_t maxEntries = 10000;
};

struct Entry {
    QString name;
    QByteArray data;
    bool executable = false;  // the archive marks it to be run (Unix mode with an execute bit)
};

struct Outcome {
    Result result = Extracted;
    QString entry;  // the entry that stopped it, when one did
};

// Hands each checked entry, in archive order, to `use`; a `use` that answers false stops the walk
// with `WriteFailed`. Nothing is handed on for an entry that fails its checks.
Outcome forEachEntry(const QByteArray& archive, const std::function<bool(const Entry&)>& use,
                     const Limits& limits = {});

// Unpacks every entry into `folder` (created when missing) under its own name; executables get
// mode 0755, other files 0644. A file of the same name there is replaced (a symbolic link by a
// file, never followed). When any entry fails, the files written by this call are removed again.
Outcome extractAll(const QByteArray& archive, const std::filesystem::path& folder, const Limits& limits = {});

// What goes into a new archive: the bytes of `sourceFile` when it is set, else `data`.
struct NewEntry {
    QString name;
    std::filesystem::path sourceFile;
    QByteArray data;
    bool executable = false;
};

// Writes a new archive (replacing one of the same name only once it is complete). Error 75 when it
// cannot be written, 53 when a source file is missing.
void create(const std::filesystem::path& zipFile, const std::vector<NewEntry>& entries);

// Adds the file `sourceFile` to the archive `zipFile` as the entry `name`, creating the archive when
// it is missing and keeping every entry it holds. The archive is rewritten beside itself and renamed
// into place, so a failure leaves it as it was. Error 58 when the archive already holds `name`, 53
// when the source file is missing, 75 when the archive cannot be read or written.
void addFile(const std::filesystem::path& zipFile, const QString& name, const std::filesystem::path& sourceFile);

// Whether the archive's entry `name` unpacks, with its checksum, to exactly the bytes of `file`.
// False when the archive, the entry or the file cannot be read.
bool entryMatchesFile(const std::filesystem::path& zipFile, const QString& name, const std::filesystem::path& file);

// Whether the archive holds an entry named `name`; false when the archive is missing or unreadable.
bool hasEntry(const std::filesystem::path& zipFile, const QString& name);

}  // namespace zipfiles
