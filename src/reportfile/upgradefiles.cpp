/*
 * Manages the files around a report-file upgrade: the work copy made from the template, a dated
 * backup of the old file, and the copy that puts the upgraded file over the old one. The backup is
 * first added to the archive in DB_BACK and compared against the old file. If that fails, it falls
 * back to a plain copy in the same folder, checked byte by byte. Backup names are unique across
 * both the folder and the archive. replaceOldFile runs a swappable operation kept in one
 * function-local static; when that operation is empty, it does a plain overwriting copy.
 */
#include "reportfile/upgradefiles.h"

#include <QLocale>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/apperror.h"
#include "platform/paths.h"
#include "platform/zipfiles.h"
#include "reportfile/newreportfile.h"

namespace upgradefiles {

namespace {

using ReplaceOperation = std::function<void(const std::filesystem::path&, const std::filesystem::path&)>;

// Function-local static holding the test hook. It starts empty, and replaceOldFile treats empty as
// "use the real copy".
ReplaceOperation& replaceOperation() {
    static ReplaceOperation operation;
    return operation;
}

// Compares two files' sizes, then their contents in 64 KiB blocks. A size that cannot be read
// counts as a mismatch, and so does a file that cannot be opened.
bool sameBytes(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    if (std::filesystem::file_size(a, ec) != std::filesystem::file_size(b, ec) || ec) {
        return false;
    }
    std::unique_ptr<std::FILE, decltype(&std::fclose)> one(std::fopen(a.c_str(), "rb"), &std::fclose);
    std::unique_ptr<std::FILE, decltype(&std::fclose)> two(std::fopen(b.c_str(), "rb"), &std::fclose);
    if (!one || !two) {
        return false;
    }
    std::vector<char> x(1 << 16);
    std::vector<char> y(x.size());
    for (;;) {
        const std::size_t got = std::fread(x.data(), 1, x.size(), one.get());
        // Both reads must return the same count and equal bytes. A short read on one file only is
        // therefore a mismatch.
        if (std::fread(y.data(), 1, y.size(), two.get()) != got || !std::equal(x.begin(), x.begin() + got, y.begin())) {
            return false;
        }
        // A short block means end of file or a read error. Only a clean end on both files counts
        // as equal.
        if (got < x.size()) {
            return !std::ferror(one.get()) && !std::ferror(two.get());
        }
    }
}

// A name is taken if either a loose file in DB_BACK or an archive entry already uses it. This
// keeps plain-copy fallbacks and zipped backups from colliding.
bool nameTaken(const QString& name) {
    std::error_code ec;
    return std::filesystem::exists(paths::join(backupFolder(), name), ec) || zipfiles::hasEntry(backupArchive(), name);
}

// The zip reason code for a failure to add the file: not found, a name the archive holds already,
// or a file that could not be read.
int skippedReasonFor(int number) {
    switch (number) {
        case err::FileNotFound:
            return 0;
        case err::FileAlreadyExists:
            return 7;
        default:
            return 4;
    }
}

// Returns true only when the entry was added and then read back equal to the file. An add that
// raises is reported to `skipped` with a reason code. For example, FileAlreadyExists gives 7,
// which skippedFileText shows as "instructed not to overwrite.". A mismatch after a successful add
// returns false without notifying `skipped`.
bool zipped(const std::filesystem::path& oldFile, const QString& name,
            const std::function<void(const QString&, int)>& skipped) {
    try {
        zipfiles::addFile(backupArchive(), name, oldFile);
    } catch (const AppError& e) {
        if (skipped) {
            skipped(paths::fromPath(oldFile), skippedReasonFor(e.number));
        }
        return false;
    }
    return zipfiles::entryMatchesFile(backupArchive(), name, oldFile);
}

}  // namespace

std::filesystem::path workCopy() { return paths::join(paths::programFolder(), QStringLiteral("TempUpgradeDB.dat")); }

std::filesystem::path backupFolder() { return paths::join(paths::programFolder(), QStringLiteral("DB_BACK")); }

std::filesystem::path backupArchive() { return paths::join(backupFolder(), QStringLiteral("BUP_Archive.arc")); }

// Cuts at the last dot, and only when that dot is not the first character. So "a.b.raz" gives
// "a.b", and ".raz" stays whole.
QString baseName(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? fileName.left(dot) : fileName;
}

QString datedName(const QString& fileName, const QDateTime& when) {
    // "hh" counts the hours 1 to 12 when the pattern holds "AP"; AM and PM are the system's.
    const QString stamp = QLocale::system().toString(when, QStringLiteral("MM-dd-yy  hh-mm-ss AP"));
    const QString stem = baseName(fileName) + QLatin1Char('[') + stamp + QLatin1Char(']');
    QString name = stem + QStringLiteral(".raz");
    // If "Name[stamp].raz" is taken, it tries "Name[stamp] (2).raz", then " (3)", and so on, until
    // a free name turns up.
    for (int n = 2; nameTaken(name); ++n) {
        name = stem + QStringLiteral(" (%1).raz").arg(n);
    }
    return name;
}

// Overwrites any earlier work copy, so each upgrade starts from a clean template.
void makeWorkCopy() { paths::copyFile(newreport::templateFile(), workCopy(), true); }

// Errors from creating DB_BACK are ignored here. The archive add or the plain copy after it then
// meets the missing folder.
Backup keepBackup(const std::filesystem::path& oldFile, const QString& datedName,
                  const std::function<void(const QString&, int)>& skipped) {
    std::error_code ec;
    std::filesystem::create_directories(backupFolder(), ec);
    Backup backup;
    backup.name = datedName;
    if (zipped(oldFile, datedName, skipped)) {
        backup.place = backupArchive();
        backup.zipped = true;
        return backup;
    }
    const std::filesystem::path plain = paths::join(backupFolder(), datedName);
    // Copies without overwriting. The name from datedName is free in the folder, so an existing
    // file here is never clobbered.
    paths::copyFile(oldFile, plain, false);
    // A plain copy that differs from the old file raises PathFileAccess naming the copy's path,
    // rather than returning a backup that is not whole.
    if (!sameBytes(oldFile, plain)) {
        throw AppError(err::PathFileAccess, paths::fromPath(plain));
    }
    backup.place = plain;
    return backup;
}

void replaceOldFile(const std::filesystem::path& oldFile) {
    // The upgraded file keeps the old one's permissions (the copy takes them from its source).
    std::error_code ec;
    // Sets the work copy's permissions from the old file before the copy. If the old file's status
    // cannot be read, the error is collected in `ec` and not raised.
    std::filesystem::permissions(workCopy(), std::filesystem::status(oldFile, ec).permissions(), ec);
    if (replaceOperation()) {
        replaceOperation()(workCopy(), oldFile);
        return;
    }
    paths::copyFile(workCopy(), oldFile, true);
}

void setReplaceOperation(ReplaceOperation op) { replaceOperation() = std::move(op); }

}  // namespace upgradefiles
