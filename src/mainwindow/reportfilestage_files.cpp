// The report-file stage's work on files: the compaction and its leftover, and the shortening of a
// submitted copy's name.
#include <QFile>
#include <algorithm>
#include <system_error>

#include "common/globals.h"
#include "common/reportfilecheck.h"
#include "common/settings.h"
#include "mainwindow/homepagetexts.h"
#include "mainwindow/reportfilestage.h"
#include "platform/apperror.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "platform/ui.h"

namespace fs = std::filesystem;

namespace reportfilestage {

namespace {

using hometext::kCRLF;

// Markers a submission leaves in a report file's name, in the order they are looked for.
const QString kMarkers[] = {QStringLiteral("{["), QStringLiteral("and others"), QStringLiteral("{Sent-")};

fs::path compactionFile() { return paths::programFolder() / paths::toPath(kCompactionFileName); }

bool fileExists(const fs::path& file) {
    std::error_code ec;
    return fs::exists(file, ec);
}

// A whole report file of any generation: its report tables are there and its pages are sound.
// Anything that cannot be opened and read is not.
bool isWholeReportFile(const fs::path& file) {
    try {
        db::Database db = db::Database::open(file, true);
        return reportcheck::hasReportTables(db) && reportcheck::isIntact(db);
    } catch (const AppError&) {
        return false;
    }
}

QString shortenedMessage(const QString& oldName, const QString& newName) {
    return QStringLiteral("The file you're loading appears to be a copy of a file that has already been submitted.") +
           kCRLF + kCRLF +
           QStringLiteral(
               "In order to remove the reference to submission information embedded in the file the name "
               "was changed.") +
           kCRLF + kCRLF + QStringLiteral("The old file name: ") + kCRLF + QStringLiteral("    ") + oldName + kCRLF +
           kCRLF + QStringLiteral("Was shortened to:") + kCRLF + QStringLiteral("    ") + newName + kCRLF + kCRLF;
}

// A compaction copies the whole file, so it runs only when the file has room to give back: when at
// least a tenth of its pages are free (what deletions and replaced rows left behind). The header
// holds both counts; a header that does not vouch for them (written by a tool that leaves the page
// count stale) is asked through SQLite instead. A file that cannot be read here goes to the
// compaction all the same, which reports it as before.
constexpr long long kFreePagesShare = 10;  // per cent

bool enoughFree(long long pages, long long free) { return free > 0 && free * 100 >= pages * kFreePagesShare; }

quint32 bigEndianAt(const QByteArray& header, int offset) {
    quint32 value = 0;
    for (int i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<quint8>(header[offset + i]);
    }
    return value;
}

}  // namespace

bool hasRoomToReclaim(const fs::path& reportFile) {
    QFile raw(paths::fromPath(reportFile));
    const QByteArray header = raw.open(QIODevice::ReadOnly) ? raw.read(100) : QByteArray();
    // The page count at 28 is valid while the "valid for" number at 92 equals the change counter at 24.
    if (header.size() == 100 && bigEndianAt(header, 92) == bigEndianAt(header, 24) && bigEndianAt(header, 28) > 0) {
        return enoughFree(bigEndianAt(header, 28), bigEndianAt(header, 36));
    }
    try {
        db::Database db = db::Database::open(reportFile, true);
        return enoughFree(db.scalar(QStringLiteral("PRAGMA page_count")).toLongLong(),
                          db.scalar(QStringLiteral("PRAGMA freelist_count")).toLongLong());
    } catch (const AppError&) {
        return true;
    }
}

bool recoverCompactionLeftover(const QString& folder, const QString& name) {
    const fs::path leftover = compactionFile();
    if (name.isEmpty() || !fileExists(leftover)) {
        return false;
    }
    const fs::path reportFile = paths::toPath(reportFilePath(folder, name, gIsMonitor));
    const bool gone = !fileExists(reportFile) && !fileExists(paths::toPath(reportFilePath(folder, name, !gIsMonitor)));
    if (gone && isWholeReportFile(leftover)) {
        paths::renameNoReplace(leftover, reportFile);
        return true;
    }
    std::error_code ec;
    fs::remove(leftover, ec);
    ui::doEvents();
    return false;
}

void compactCheckedFile(const fs::path& reportFile) {
    if (!hasRoomToReclaim(reportFile)) {
        return;
    }
    try {
        db::Database::compact(reportFile);
    } catch (const AppError& e) {
        static constexpr int kLeftAsItWas[] = {err::InvalidProcedureCall, err::FileNotFound, err::PermissionDenied,
                                               err::DbFileNotFound, err::OpenedExclusively};
        if (std::find(std::begin(kLeftAsItWas), std::end(kLeftAsItWas), e.number) == std::end(kLeftAsItWas)) {
            throw;
        }
    }
    ui::doEvents();
}

QString shortenedName(const QString& name, const QString& marker) {
    const qsizetype at = name.indexOf(marker, 0, Qt::CaseSensitive);
    if (at < 0) {
        return {};
    }
    return name.left(at).trimmed();
}

QString maintainFileName(const QString& folder, const QString& name) {
    QString current = name;
    for (const QString& marker : kMarkers) {
        const QString shorter = shortenedName(current, marker);
        if (shorter.isEmpty()) {
            continue;
        }
        const QString newPath = reportFilePath(folder, shorter, false);
        try {
            paths::renameNoReplace(paths::toPath(reportFilePath(folder, current, false)), paths::toPath(newPath));
        } catch (const AppError& e) {
            if (e.number != err::FileAlreadyExists) {
                throw;
            }
            ui::msgBox(QStringLiteral("The report file '") + shorter +
                           QStringLiteral("' already exists. Please provide a different report file name."),
                       ui::vbOKOnly | ui::vbExclamation, QStringLiteral("File Already Exists"));
            return current;
        }
        const QString oldName = current;
        current = shorter;
        gDBFullPath = newPath;
        gFileName = current;
        gWriteIni(QStringLiteral("Parameters"), QStringLiteral("FileName"), current, settingsPath(kSettingsIni));
        gWriteIni(QStringLiteral("Parameters"), QStringLiteral("FileName"), current, settingsPath(kDBPathBackupIni));
        ui::msgBox(shortenedMessage(oldName, current), ui::vbOKOnly | ui::vbExclamation,
                   QStringLiteral("File Name Maintenance"));
    }
    return current;
}

}  // namespace reportfilestage
