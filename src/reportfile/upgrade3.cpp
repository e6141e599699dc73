// The 3.5.1-3.5.3 upgrade: its frame, and the tables above and beside the certifications.
#include "reportfile/upgrade3.h"

#include <map>

#include "reportfile/upgrade3_steps.h"
#include "reportfile/upgradeelection.h"
#include "reportfile/upgradehistory.h"

namespace upgrade3 {

namespace {

// Fills the new file in a fixed order: properties, buildings, units, certifications, then the
// import log and affiliates. The qualification history is derived last, from newDb, so it sees
// every certification already written. Events are allowed to run between the steps.
void fill(upgrade::Run& run) {
    copyProperties(run);
    run.view.letEventsRun();
    copyBuildings(run);
    run.view.letEventsRun();
    copyUnits(run);
    run.view.letEventsRun();
    convertCertifications(run);
    run.view.letEventsRun();
    copyImportLogAndAffiliates(run);
    mDeriveHistory(run.newDb, run.view);
}

// Copies `table` row by row with each row's UpgradedFrom set to the version, or not at all when
// the old file lacks it.
void copyStamped(upgrade::Run& run, const QString& table, bool stamped) {
    // An old file without this table is skipped quietly; this is how XMLVerify and the affiliate
    // tables may be absent.
    if (!run.oldDb.tableExists(table)) {
        return;
    }
    upgrade::copyTable(run, table, QStringLiteral("SELECT * FROM [%1]").arg(table),
                       [&](NewRows& rows, const OldRow& old) {
                           rows.copyByName(old);
                           // XMLVerify is passed with stamped false, so its rows get no
                           // UpgradedFrom value, while the affiliate tables do.
                           if (stamped) {
                               rows.set(QStringLiteral("UpgradedFrom"), run.version);
                           }
                           return true;
                       });
    run.view.letEventsRun();
}

}  // namespace

// An election, even an empty one, says the buildings share one set-aside; only a property without
// one (Null) is marked otherwise.
void copyProperties(upgrade::Run& run) {
    upgrade::copyTable(run, QStringLiteral("Property"), QStringLiteral("SELECT * FROM [Property]"),
                       [&](NewRows& rows, const OldRow& old) {
                           // The fields in kObsoletePropertyFields are left out of the by-name
                           // copy, so they do not reach the new Property table.
                           rows.copyByName(old, upgrade::kObsoletePropertyFields);
                           // Example: a MinSetAsideElection of 0 or "" gives true; only Null gives
                           // false.
                           rows.set(QStringLiteral("AllBldgsHaveEqualFedSetAside"),
                                    !old[QStringLiteral("MinSetAsideElection")].isNull());
                           rows.set(QStringLiteral("UpgradedFrom"), run.version);
                           return true;
                       });
}

void copyBuildings(upgrade::Run& run) {
    // The elections are read once, keyed by property, before the copy, so each building row is
    // designated from this map without querying the old file again.
    const std::map<QString, db::Value> elections = upgrade::electionsByProperty(run.oldDb);
    upgrade::copyTable(run, QStringLiteral("Buildings"), QStringLiteral("SELECT * FROM [Buildings]"),
                       [&](NewRows& rows, const OldRow& old) {
                           rows.copyByName(old);
                           upgrade::setBuildingDesignation(rows, old, elections);
                           rows.set(QStringLiteral("UpgradedFrom"), run.version);
                           return true;
                       });
}

void copyUnits(upgrade::Run& run) {
    upgrade::copyTable(run, QStringLiteral("Units"), QStringLiteral("SELECT * FROM [Units]"),
                       [&](NewRows& rows, const OldRow& old) {
                           // UnitState is left out of the by-name copy, so no old UnitState value
                           // reaches the new Units rows.
                           rows.copyByName(old, {QStringLiteral("UnitState")});
                           rows.set(QStringLiteral("UpgradedFrom"), run.version);
                           return true;
                       });
}

void copyImportLogAndAffiliates(upgrade::Run& run) {
    copyStamped(run, QStringLiteral("XMLVerify"), false);
    // These three affiliate tables are copied with stamped true, so each of their rows records the
    // version it came from.
    for (const char* table : {"MngmntCompany", "Owners", "GeneralPartners"}) {
        copyStamped(run, QString::fromLatin1(table), true);
    }
}

}  // namespace upgrade3

// Sets up the job that runUpgrade carries out on sDBPath/sFilename of version sWhatVersion, with
// upgrade3::fill as the step that writes the new file's rows and with progress shown through view.
void mUpdateDB_3(QString& sDBPath, QString& sFilename, QString& sWhatVersion, MaintenanceView& view) {
    upgrade::Job job;
    job.procedure = QStringLiteral("Sub mUpdateDB_3");
    job.oldTables = {QStringLiteral("Property"), QStringLiteral("Buildings"), QStringLiteral("Units"),
                     QStringLiteral("UnitEvents")};
    job.cleansMemberIds = false;
    job.fill = upgrade3::fill;
    upgrade::runUpgrade(sDBPath, sFilename, sWhatVersion, job, view);
}
