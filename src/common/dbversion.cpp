#include "common/dbversion.h"

#include <unistd.h>

#include "common/announce_hook.h"
#include "common/dbversion_messages.h"
#include "common/globals.h"
#include "common/reportfilecheck.h"
#include "common/reportschema.h"
#include "common/wholefiles.h"
#include "errortrap/modZizeVedi.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "platform/ui.h"

namespace {

const QString kCurrent = QString::fromLatin1(kReportFileVersion);

std::filesystem::path upgradeFolder() { return paths::toPath(gUpgradeDBPath); }

std::filesystem::path upgradeFile() { return paths::join(upgradeFolder(), gUpgradeFileName); }

bool isUpgradable(const QString& version) {
    static const QStringList upgradable = {QStringLiteral("3.5.1"), QStringLiteral("3.5.2"), QStringLiteral("3.5.3"),
                                           QStringLiteral("4.0.0"), QStringLiteral("4.1.1")};
    return upgradable.contains(version, Qt::CaseSensitive);
}

// A refusal found by the checks, with the message that tells it.
struct Refusal {
    QString title;
    QString text;
};

QString upgradePath() { return paths::fromPath(upgradeFile()); }

// Errors that say the file could not be reached, or is not a database at all, rather than that
// its content is bad; they keep their own messages.
bool isAccessError(int number) {
    switch (number) {
        case err::BadFileNameOrNumber:
        case err::PermissionDenied:
        case err::PathFileAccess:
        case err::DbFileNotFound:
        case err::PathNotValid:
        case err::FileInUse:
        case err::CouldNotLock:
        case err::CannotOpenFile:
        case err::UnrecognizedFormat:
        case err::OpenedExclusively:
            return true;
        default:
            return false;
    }
}

// A current file must hold the whole current layout: what the program reads is there.
void requireCurrentLayout(const db::Database& db) {
    const QString missing = reportcheck::missingFromLayout(db, false);
    if (missing.isEmpty()) {
        return;
    }
    if (reportcheck::missingFromLayout(db, true).isEmpty()) {
        throw Refusal{dbversion::kInvalidDatabaseTitle, dbversion::notUpToDateText(upgradePath())};
    }
    throw Refusal{dbversion::kInvalidDatabaseTitle, dbversion::incompleteText(upgradePath(), missing)};
}

// The file's generation, read through a read-only connection: nothing of it changes. A database
// that lacks the report tables is none (3265), whatever one table of it holds; one whose pages
// or schema cannot be read is damaged.
QString probeWithoutWriting() {
    // A file this program took up and left as it stands passed these checks then.
    if (wholefiles::isTakenUp(upgradeFile())) {
        return kCurrent;
    }
    try {
        db::Database db = db::Database::open(upgradeFile(), true);
        if (!reportcheck::hasReportTables(db)) {
            throw AppError(err::ItemNotInCollection, {}, QStringLiteral("DAO.TableDefs"));
        }
        if (!wholefiles::isWhole(db, upgradeFile())) {
            throw Refusal{dbversion::kInvalidDatabaseTitle, dbversion::damagedText(upgradePath())};
        }
        const QString version = gProbeDBVersion(db);
        if (version == kCurrent) {
            requireCurrentLayout(db);
        }
        return version;
    } catch (const AppError& e) {
        if (isAccessError(e.number) || e.number == err::ItemNotInCollection) {
            throw;
        }
        throw Refusal{dbversion::kInvalidDatabaseTitle, dbversion::damagedText(upgradePath())};
    }
}

// A file this program took up and left as it stands, looked at once it is open and locked: its
// version record took the trial writes then and holds the stamp. The folder, whose rights the
// file's state does not cover, must still take a journal beside it.
bool isAsTakenUp(const db::Database& db) {
    return wholefiles::isTakenUp(upgradeFile()) && ::access(db.path().parent_path().c_str(), W_OK | X_OK) == 0;
}

// A current file that passed the reading checks is taken up: it must let the program write, and
// its version row gets its stamp (or its lost version record back). The open file is left in
// `takenUp`.
void takeUpCurrentFile(db::Database& takenUp) {
    if (reportcheck::isReadOnlyFile(upgradeFile())) {
        throw Refusal{dbversion::kAccessErrorTitle, dbversion::readOnlyText(upgradePath())};
    }
    db::Database db = db::Database::open(upgradeFile());
    if (db.isReadOnly()) {
        throw Refusal{dbversion::kAccessErrorTitle, dbversion::readOnlyText(upgradePath())};
    }
    if (isAsTakenUp(db)) {
        takenUp = std::move(db);
        return;
    }
    try {
        gTryVersionRecordWrites(db);
        gStampCurrentDBVersion(db);
    } catch (const AppError& e) {
        if (isAccessError(e.number)) {
            throw;
        }
        if (e.number == err::ReadOnlyObject) {
            throw Refusal{dbversion::kAccessErrorTitle, dbversion::readOnlyText(upgradePath())};
        }
        throw Refusal{dbversion::kInvalidDatabaseTitle, dbversion::refusesChangesText(upgradePath(), e.number)};
    }
    takenUp = std::move(db);
}

// Reads the file's generation and, for a usable current file, stamps its version row and leaves
// it open in `takenUp`. Any other file is closed again before the caller acts on the answer (a
// refused file is renamed, an old one upgraded).
QString readVersion(db::Database& takenUp) {
    takenUp.close();
    const QString version = probeWithoutWriting();
    if (version == kCurrent) {
        takeUpCurrentFile(takenUp);
    }
    return version;
}

// The extension with its dot (".raz", ".mdb"), or "" for a name without one.
QString extensionOf(const QString& name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.mid(dot) : QString();
}

void refuse(const QString& title, const QString& text) {
    gDBRefused = true;
    ui::msgBox(text, ui::vbOKOnly | ui::vbExclamation, title);
}

// Renames the refused file `name` to `newStem`.mdb, or to `newStem` (2).mdb, (3), ... when an earlier
// refusal took that name; never over a file. A file that cannot be moved stays where it is: it was
// refused and told already, and is refused again the next time.
void moveRefusedFileAside(const QString& name, const QString& newStem) {
    for (int copy = 1; copy < 100; ++copy) {
        const QString suffix = copy == 1 ? QString() : QStringLiteral(" (%1)").arg(copy);
        try {
            paths::renameNoReplace(paths::join(upgradeFolder(), name),
                                   paths::join(upgradeFolder(), newStem + suffix + QStringLiteral(".mdb")));
            gUpgradeFileName = name.left(name.size() - extensionOf(name).size());
            return;
        } catch (const AppError& e) {
            if (e.number != err::FileAlreadyExists) {
                return;
            }
        }
    }
}

// A generation too old to load: told, then moved aside under a name that says which it was, ending
// in ".mdb" whatever its own extension, so that it is not taken for the report file again; never
// over an existing file.
void refuseTooOld(const QString& middle, const QString& ending, bool moveAside) {
    const QString name = gUpgradeFileName;
    const QString extension = extensionOf(name);
    const QString stem = name.left(name.size() - extension.size());
    refuse(dbversion::kInvalidFileTitle, dbversion::tooOldText(stem, middle));
    if (!moveAside) {
        return;
    }
    moveRefusedFileAside(name, stem + ending);
}

QString nameWithoutExtension() {
    return gUpgradeFileName.left(gUpgradeFileName.size() - extensionOf(gUpgradeFileName).size());
}

void actOnVersion(const QString& version, bool afterUpgrade, bool moveRefusedAside, db::Database& takenUp);

// Hands the file to the maintenance dialog and checks it again when the dialog has closed: a file
// that is still not current was not upgraded and is refused.
void upgrade(const QString& version, db::Database& takenUp) {
    gDBVersion = version;
    gAnnounceMode = QStringLiteral("Update_DB");
    gShowAnnounce();
    actOnVersion(readVersion(takenUp), true, false, takenUp);
}

void actOnVersion(const QString& version, bool afterUpgrade, bool moveRefusedAside, db::Database& takenUp) {
    if (version.isEmpty()) {
        refuse(dbversion::kInvalidDatabaseTitle, dbversion::missingVersionRowText(paths::fromPath(upgradeFile())));
    } else if (version == kCurrent) {
        return;
    } else if (afterUpgrade) {
        refuse(dbversion::kInvalidFileTitle, dbversion::upgradeFailedText(nameWithoutExtension(), version));
    } else if (version == QLatin1String("2.0.0")) {
        refuseTooOld(QStringLiteral("Is an earlier version that was in use prior to 2009 and cannot be loaded."),
                     QStringLiteral(" 2_0_0"), moveRefusedAside);
    } else if (version == QLatin1String("3.5.0")) {
        refuseTooOld(QStringLiteral("Is an earlier version that was in use prior to 2012 and cannot be loaded."),
                     QStringLiteral(" 3_5_0"), moveRefusedAside);
    } else if (isUpgradable(version)) {
        upgrade(version, takenUp);
    } else {
        refuse(dbversion::kInvalidFileTitle, dbversion::unknownVersionText(nameWithoutExtension(), version));
    }
}

// The database errors that get a message of their own; false for the others.
bool showDatabaseError(const AppError& e) {
    QString title;
    QString text;
    if (!dbversion::databaseErrorMessage(e.number, paths::fromPath(upgradeFile()), title, text)) {
        return false;
    }
    ui::msgBox(text, ui::vbOKOnly | ui::vbExclamation, title);
    return true;
}

}  // namespace

void gDB_GetVersion(bool moveRefusedAside, db::Database* takenUp) {
    FS_TRAP("XMLProcess", "Function gDB_GetVersion");
    gDBRefused = false;
    db::Database file;
    try {
        actOnVersion(readVersion(file), false, moveRefusedAside, file);
        if (takenUp != nullptr && !gDBRefused) {
            *takenUp = std::move(file);
        }
    } catch (const Refusal& refusal) {
        refuse(refusal.title, refusal.text);
    } catch (const AppError& e) {
        // Whatever went wrong, the file was not shown to be usable: it is not taken.
        gDBRefused = true;
        if (!showDatabaseError(e)) {
            fsTrap.error(e);
        }
    } catch (...) {
        gDBRefused = true;
        fsTrap.error();
    }
}
