// The frame of the in-place update: which file, the order of the steps, one transaction per step,
// and what an error does.

#include <system_error>

#include "common/globals.h"
#include "common/updatedb.h"
#include "common/updatedb_steps.h"
#include "errortrap/modZizeVedi.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "platform/ui.h"

namespace updatedb {

const std::vector<Step>& steps() {
    static const std::vector<Step> list = {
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
    };
    return list;
}

}  // namespace updatedb

namespace {

// Errors that end the update without a word: the file went away or cannot be locked, or a query
// names a field the file lacks.
bool endsSilently(int number) {
    return number == err::BadFileNameOrNumber || number == err::DbFileNotFound || number == err::CouldNotLock ||
           number == err::SqlUnknownField;
}

// The update only touches files that hold the report tables; anything else is left for the
// version detection to refuse with its own message.
bool isReportFile(const db::Database& db) {
    return updatedb::hasTable(db, QStringLiteral("Property")) && updatedb::hasTable(db, QStringLiteral("UnitEvents"));
}

}  // namespace

void gUpdateDBSteps(db::Database& db) {
    for (const auto& step : updatedb::steps()) {
        if (step.letEventsRun) {
            ui::doEvents();
        }
        db::Transaction tx(db);
        step.run(db);
        tx.commit();
    }
}

void gUpdateDB() {
    FS_TRAP("global", "Sub gUpdateDB");
    const std::filesystem::path file = paths::toPath(gUpdateDBFullPath);
    std::error_code ec;
    if (gUpdateDBFullPath.isEmpty() || !std::filesystem::is_regular_file(file, ec)) {
        return;
    }
    db::Database db;
    try {
        db = db::Database::open(file);
    } catch (const AppError&) {
        return;  // not openable: the version detection right after tells the user why
    }
    try {
        if (isReportFile(db)) {
            gUpdateDBSteps(db);
        }
    } catch (const AppError& e) {
        if (!endsSilently(e.number)) {
            fsTrap.error(e);
        }
    } catch (...) {
        fsTrap.error();
    }
}
