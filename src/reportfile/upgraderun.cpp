#include "reportfile/upgraderun.h"

#include "common/dbversion.h"
#include "common/reportfilecheck.h"
#include "common/reportschema.h"
#include "common/updatedb_steps.h"
#include "errortrap/modZizeVedi.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "reportfile/newreportfile.h"
#include "reportfile/upgradefiles.h"
#include "reportfile/upgrademembers.h"
#include "reportfile/upgrademessages.h"

namespace upgrade {

namespace {

constexpr int kWarning = ui::vbOKOnly | ui::vbExclamation;

// A step that failed and has told the user why; the old file is as it was.
struct Stopped {};

[[noreturn]] void stop(const QString& text, const QString& title) {
    ui::msgBox(text, kWarning, title);
    throw Stopped{};
}

class Upgrade {
public:
    Upgrade(const QString& folder, const QString& fileName, const QString& version, const Job& job,
            MaintenanceView& view)
        : oldFile_(paths::join(paths::toPath(folder), fileName)),
          fileName_(fileName),
          version_(version),
          job_(job),
          view_(view) {}

    void run() {
        openOldFile();
        view_.showProgressBar();
        if (job_.announces) {
            ui::msgBox(upgrademsg::routineMaintenanceText(upgradefiles::baseName(fileName_)), kWarning,
                       upgrademsg::kMaintenanceTitle);
        }
        view_.setTask(QStringLiteral("Report File Maintenance Update"));
        view_.letEventsRun();
        buildNewFile();
        const upgradefiles::Backup backup = keepBackup();
        oldDb_.close();
        replaceOldFile(backup);
        tellWhatWasLeftOut(backup);
    }

private:
    QString oldPath() const { return paths::fromPath(oldFile_); }

    // Read-only and shared: nothing of the old file changes, and no other running copy can write
    // to it until its backup is made. A file that cannot be opened is told by the version check
    // that follows the dialog.
    void openOldFile() {
        if (reportcheck::isReadOnlyFile(oldFile_)) {
            stop(dbversion::readOnlyText(oldPath()), dbversion::kAccessErrorTitle);
        }
        try {
            oldDb_ = db::Database::open(oldFile_, true);
        } catch (const AppError& e) {
            if (job_.missingFileText && (e.number == err::DbFileNotFound || e.number == err::FileNotFound)) {
                stop(job_.missingFileText(oldPath()), dbversion::kInvalidDatabaseTitle);
            }
            throw Stopped{};
        }
        const QStringList tables = oldDb_.tableNames();
        for (const QString& table : job_.oldTables) {
            if (!tables.contains(table, Qt::CaseInsensitive)) {
                stop(upgrademsg::missingTableText(oldPath(), table), dbversion::kInvalidDatabaseTitle);
            }
        }
    }

    // Disk errors while the work copy is made or filled: the template is sound, the folder of the
    // work copy is not (full, mostly). The work copy goes, so that it holds no room.
    static bool isWorkCopyWriteError(int number) { return number == err::DiskFull || number == err::DiskError; }

    [[noreturn]] void stopUnwritten(int number) {
        std::error_code ec;
        std::filesystem::remove(upgradefiles::workCopy(), ec);
        stop(upgrademsg::workCopyFailedText(oldPath(), paths::fromPath(upgradefiles::workCopy().parent_path()), number),
             upgrademsg::kNotUpdatedTitle);
    }

    db::Database openWorkCopy() {
        const QString templatePath = paths::fromPath(newreport::templateFile());
        try {
            upgradefiles::makeWorkCopy();
        } catch (const AppError& e) {
            if (isWorkCopyWriteError(e.number)) {
                stopUnwritten(e.number);
            }
            stop(upgrademsg::templateProblemText(templatePath, oldPath(), e.number), upgrademsg::kNotUpdatedTitle);
        }
        try {
            db::Database db = db::Database::open(upgradefiles::workCopy());
            if (gProbeDBVersion(db) != QLatin1String(kReportFileVersion)) {
                throw AppError(err::UnrecognizedFormat, templatePath);
            }
            return db;
        } catch (const AppError& e) {
            stop(upgrademsg::templateProblemText(templatePath, oldPath(), e.number), upgrademsg::kNotUpdatedTitle);
        }
    }

    void buildNewFile() {
        try {
            fillNewFile();
        } catch (const AppError& e) {
            if (!isWorkCopyWriteError(e.number)) {
                throw;
            }
            stopUnwritten(e.number);
        }
    }

    void fillNewFile() {
        db::Database newDb = openWorkCopy();
        db::Transaction tx(newDb);
        Run run{oldDb_, newDb, version_, view_, tally_};
        job_.fill(run);
        finishNewFile(newDb, job_.cleansMemberIds);
        tx.commit();
        newDb.close();
    }

    // What every upgraded file gets after its rows: clean member identifiers (where the job asks for
    // them), the code changes that
    // the in-place update makes to files of the current version (it does not touch older ones), the
    // members' ethnicities as rows of their own, and the current version.
    static void finishNewFile(db::Database& newDb, bool cleansMemberIds) {
        if (cleansMemberIds) {
            cleanUpMemberIds(newDb);
        }
        updatedb::renameCode(newDb, QStringLiteral("Race"), QStringLiteral("Race"), QStringLiteral("A"),
                             QStringLiteral("AIND"));
        updatedb::renameCode(newDb, QStringLiteral("Race"), QStringLiteral("Race"), QStringLiteral("NH"),
                             QStringLiteral("PNH"));
        updatedb::renameCode(newDb, QStringLiteral("OtherProgram"), QStringLiteral("NameOfTheProgram"),
                             QStringLiteral("RHTF"), QStringLiteral("RHRF"));
        updatedb::xmlVersion(newDb);
        newDb.execute(QStringLiteral("DELETE FROM [Ethnicities]"));
        updatedb::copyMemberEthnicities(newDb);
        gStampCurrentDBVersion(newDb);
    }

    upgradefiles::Backup keepBackup() {
        try {
            return upgradefiles::keepBackup(
                oldFile_, upgradefiles::datedName(fileName_, appclock::now()),
                [this](const QString& name, int reason) { view_.fileSkipped(name, reason); });
        } catch (const AppError& e) {
            stop(upgrademsg::backupFailedText(oldPath(), paths::fromPath(upgradefiles::backupFolder()), e.number),
                 upgrademsg::kNotUpdatedTitle);
        }
    }

    void replaceOldFile(const upgradefiles::Backup& backup) {
        try {
            upgradefiles::replaceOldFile(oldFile_);
        } catch (const AppError& e) {
            stop(upgrademsg::replaceFailedText(oldPath(), paths::fromPath(backup.place), e.number),
                 upgrademsg::kNotUpdatedTitle);
        }
        view_.letEventsRun();
        std::error_code ec;
        std::filesystem::remove(upgradefiles::workCopy(), ec);
    }

    void tellWhatWasLeftOut(const upgradefiles::Backup& backup) {
        if (tally_.empty()) {
            return;
        }
        const std::filesystem::path log =
            paths::join(upgradefiles::backupFolder(), upgradefiles::baseName(backup.name) + QStringLiteral(".log"));
        try {
            paths::writeFileAtomic(log, tally_.logText(oldPath()).toUtf8());
        } catch (const AppError&) {
            // The message still tells what was left out; only the list of rows is missing.
        }
        if (job_.tellsMissingFields && tally_.anyMissingField()) {
            ui::msgBox(upgrademsg::fieldMissingText(), kWarning, upgrademsg::kAccessErrorTitle);
        }
        if (tally_.droppedRows() > 0) {
            ui::msgBox(upgrademsg::rowsLeftOutText(upgradefiles::baseName(fileName_), tally_.droppedRows(),
                                                   tally_.droppedSummary(), paths::fromPath(log),
                                                   paths::fromPath(backup.place)),
                       ui::vbOKOnly | ui::vbInformation, upgrademsg::kMaintenanceTitle);
        }
    }

    std::filesystem::path oldFile_;
    QString fileName_;
    QString version_;
    const Job& job_;
    MaintenanceView& view_;
    db::Database oldDb_;
    Tally tally_;
};

}  // namespace

bool runUpgrade(const QString& folder, const QString& fileName, const QString& version, const Job& job,
                MaintenanceView& view) {
    FS_TRAP("frmAnnounce", job.procedure);
    ui::BusyCursor busy;
    try {
        Upgrade(folder, fileName, version, job, view).run();
        return true;
    } catch (const Stopped&) {
        // Told already; the old file is as it was.
    } catch (...) {
        fsTrap.error();
    }
    return false;
}

qint64 countRows(db::Database& db, const QString& fromClause, const db::Params& params) {
    return db.scalar(QStringLiteral("SELECT COUNT(*) ") + fromClause, params).toLongLong();
}

}  // namespace upgrade
