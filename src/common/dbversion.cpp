#include "common/dbversion.h"

#include "common/announce_hook.h"
#include "common/dbversion_messages.h"
#include "common/globals.h"
#include "common/reportschema.h"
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

bool hasCurrentGenerationField(const db::Database& db) {
    return db.fieldNames(QStringLiteral("UnitEvents")).contains(kCurrentGenerationField, Qt::CaseSensitive);
}

bool hasVersionRecord(const db::Database& db) {
    return db.tableNames().contains(QStringLiteral("DB_FileInfo"), Qt::CaseSensitive);
}

// Reads the file's generation and, for a file with the current generation's field, stamps its
// version row. Such a file without DB_FileInfo gives "" (refused): the yearly markers that the
// main window keeps there would fail on every opening. The file is closed again before the caller
// acts on the answer (a refused file is renamed, an old one upgraded).
QString readVersion() {
    db::Database db = db::Database::open(upgradeFile());
    QString version = gProbeDBVersion(db);
    if (hasCurrentGenerationField(db)) {
        if (hasVersionRecord(db)) {
            gStampCurrentDBVersion(db);
        } else {
            version.clear();
        }
    }
    db.close();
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

// A generation too old to load: told, then moved aside under a name that says which it was, with
// its own extension, never over an existing file.
void refuseTooOld(const QString& middle, const QString& ending, bool moveAside) {
    const QString name = gUpgradeFileName;
    const QString extension = extensionOf(name);
    const QString stem = name.left(name.size() - extension.size());
    refuse(dbversion::kInvalidFileTitle, dbversion::tooOldText(stem, middle));
    if (!moveAside) {
        return;
    }
    gUpgradeFileName = stem;
    paths::renameNoReplace(paths::join(upgradeFolder(), name), paths::join(upgradeFolder(), stem + ending + extension));
}

QString nameWithoutExtension() {
    return gUpgradeFileName.left(gUpgradeFileName.size() - extensionOf(gUpgradeFileName).size());
}

void actOnVersion(const QString& version, bool afterUpgrade, bool moveRefusedAside);

// Hands the file to the maintenance dialog and checks it again when the dialog has closed: a file
// that is still not current was not upgraded and is refused.
void upgrade(const QString& version) {
    gDBVersion = version;
    gAnnounceMode = QStringLiteral("Update_DB");
    gShowAnnounce();
    actOnVersion(readVersion(), true, false);
}

void actOnVersion(const QString& version, bool afterUpgrade, bool moveRefusedAside) {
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
        upgrade(version);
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

void gDB_GetVersion(bool moveRefusedAside) {
    FS_TRAP("XMLProcess", "Function gDB_GetVersion");
    gDBRefused = false;
    try {
        actOnVersion(readVersion(), false, moveRefusedAside);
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
