// The frame of the in-place update: which files, the order of the steps, one transaction per step,
// and what an error does.

#include <system_error>

#include "common/dbversion.h"
#include "common/dbversion_messages.h"
#include "common/globals.h"
#include "common/reportfilecheck.h"
#include "common/wholefiles.h"
#include "common/reportschema.h"
#include "common/updatedb.h"
#include "common/updatedb_steps.h"
#include "errortrap/modZizeVedi.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "platform/ui.h"

namespace updatedb {

const std::vector<Step>& steps() {
    static const std::vector<Step> list = {
        {"Version record", versionRecord, false},
        {"Hawaii fields of Property", hawaiiPropertyFields, false},
        {"Hawaii flags of UnitEvents", hawaiiEventFlags, false},
        {"FileSavedDate", fileSavedDate, false},
        {"HUDVerifyRan", hudVerifyRan, false},
        {"Update register", updateRegisterTable, false},
        {"RHTF to RHRF", migrateRhtfToRhrf, false},
        {"Relationships", migrateRelationships, false},
        {"NewRaceDesignations", migrateRaceDesignations, false},
        {"Issue flags of Property", propertyIssueFlags, false},
        {"TaxCreditValue and CountyName", buildingFields, false},
        {"HUD program fields", hudProgramFields, false},
        {"PropNumber of SysParameters", sysParametersPropNumber, false},
        {"Income-averaging fields", incomeAveragingFields, false},
        {"SetToIncAvg", setToIncAvg, true},
        {"OriginalSetAside of Property", propertyOriginalSetAside, false},
        {"OriginalSetAside of UnitEvents", eventOriginalSetAside, false},
        {"Ethnicities", ethnicitiesTable, false},
        {"XMLFileName", xmlFileName, true},
        {"XMLVersion", xmlVersion, false},
        {"QBooksCode", dropQBooksCode, true},
        {"Submission marks of Property", submissionMarks, false},
    };
    return list;
}

}  // namespace updatedb

namespace {

// A file the update may write to: a whole report file of the current generation that holds the
// current layout but for what the update itself adds, and that may be written. It is looked at
// through a read-only connection, so a file of another generation, or a damaged or foreign one,
// is left byte for byte as it was: the version detection that follows tells the user about it,
// and an older generation's own upgrade takes its backup of the untouched file.
bool isFileToUpdate(const std::filesystem::path& file) {
    // A file this program took up and left as it stands passed these checks then.
    if (wholefiles::isTakenUp(file)) {
        return !reportcheck::isReadOnlyFile(file);
    }
    try {
        db::Database db = db::Database::open(file, true);
        return reportcheck::hasReportTables(db) && wholefiles::isWhole(db, file) &&
               gProbeDBVersion(db) == QLatin1String(kReportFileVersion) &&
               reportcheck::missingFromLayout(db, true).isEmpty() && !reportcheck::isReadOnlyFile(file);
    } catch (const AppError&) {
        return false;
    }
}

}  // namespace

void gUpdateDBSteps(db::Database& db, QString* runningStep) {
    for (const auto& step : updatedb::steps()) {
        if (runningStep != nullptr) {
            *runningStep = QString::fromLatin1(step.name);
        }
        if (step.letEventsRun) {
            ui::doEvents();
        }
        db::Transaction tx(db);
        step.run(db);
        tx.commit();
    }
}

bool gUpdateDB() {
    FS_TRAP("global", "Sub gUpdateDB");
    const std::filesystem::path file = paths::toPath(gUpdateDBFullPath);
    std::error_code ec;
    // A file as the last update by this program left it has nothing left to update.
    if (gUpdateDBFullPath.isEmpty() || !std::filesystem::is_regular_file(file, ec) || wholefiles::isUpdated(file) ||
        !isFileToUpdate(file)) {
        return true;
    }
    db::Database db;
    try {
        db = db::Database::open(file);
    } catch (const AppError&) {
        return true;  // gone, locked or held since it was looked at: the version detection tells the user
    }
    QString step;
    try {
        gUpdateDBSteps(db, &step);
        wholefiles::rememberUpdated(file);
        return true;
    } catch (const AppError& e) {
        // Every failure is told, an unknown field's too: a file that stopped half way must not pass
        // for an up-to-date one. The failed step was rolled back; the ones before it stay done.
        db.close();
        ui::msgBox(dbversion::updateFailedText(gUpdateDBFullPath, step, e.number, e.description),
                   ui::vbOKOnly | ui::vbExclamation, dbversion::kUpdateFailedTitle);
    } catch (...) {
        fsTrap.error();
    }
    return false;
}
