// The 4.0.0 upgrade: its frame and the tables above and beside the certifications.
#include "reportfile/upgrade4.h"

#include <map>
#include <optional>

#include "reportfile/upgrade4_steps.h"
#include "reportfile/upgradeelection.h"
#include "reportfile/upgradekeys.h"

namespace upgrade4 {

namespace {

using upgrade::NewRows;
using upgrade::OldRow;

// The placeholder that affiliate rows hold in place of a real entry; copyAffiliates leaves out any
// row that holds it.
const QString kNone = QStringLiteral("[NONE]");

// True as soon as any field of the current old row reads exactly "[NONE]" as text. Every field is
// checked, not only the name, and the match is case- and space-sensitive, so "[none]" or " [NONE]"
// keep the row. A row with no fields gives false.
bool holdsNone(const OldRow& old) {
    for (const QString& field : old.rows().fieldNames()) {
        if (old.rows()[field].toString() == kNone) {
            return true;
        }
    }
    return false;
}

// Runs the 4.0.0 steps in a fixed order. letEventsRun between the steps keeps the maintenance
// dialog responsive during the long copies.
void fill(upgrade::Run& run) {
    copyProperties(run);
    run.view.letEventsRun();
    copyBuildings(run);
    run.view.letEventsRun();
    copyUnits(run);
    run.view.letEventsRun();
    convertCertifications(run);
    run.view.letEventsRun();
    copyImportLog(run);
    // The three affiliate tables share one copier, each given a chance for events first.
    for (const char* table : {"MngmntCompany", "Owners", "GeneralPartners"}) {
        run.view.letEventsRun();
        copyAffiliates(run, QString::fromLatin1(table));
    }
    run.view.letEventsRun();
}

}  // namespace

// Copies Property by field name, except the fields in kObsoletePropertyFields.
// AllBldgsHaveEqualFedSetAside becomes true when the old election is non-Null, non-empty text:
// "20/50" gives true, while Null or "" give false.
void copyProperties(upgrade::Run& run) {
    upgrade::copyTable(run, QStringLiteral("Property"), QStringLiteral("SELECT * FROM [Property]"),
                       [&](NewRows& rows, const OldRow& old) {
                           rows.copyByName(old, upgrade::kObsoletePropertyFields);
                           const db::Value election = old[QStringLiteral("MinSetAsideElection")];
                           rows.set(QStringLiteral("AllBldgsHaveEqualFedSetAside"),
                                    !election.isNull() && !election.toString().isEmpty());
                           rows.set(QStringLiteral("HUDMissingData"), QString());
                           rows.set(QStringLiteral("UpgradedFrom"), run.version);
                           // The row is always kept here; only copyAffiliates returns false to
                           // drop one.
                           return true;
                       });
}

// The elections are read once, before the copy, so that each building looks up its property's
// election in the map instead of querying the old file per row.
void copyBuildings(upgrade::Run& run) {
    const std::map<QString, db::Value> elections = upgrade::electionsByProperty(run.oldDb);
    upgrade::copyTable(run, QStringLiteral("Buildings"), QStringLiteral("SELECT * FROM [Buildings] "),
                       [&](NewRows& rows, const OldRow& old) {
                           rows.copyByName(old);
                           // Runs after copyByName, so a recognised election overwrites the copied
                           // FederalIncomeDesignation. Otherwise the copied value stays.
                           upgrade::setBuildingDesignation(rows, old, elections);
                           rows.set(QStringLiteral("HUDMissingData"), QString());
                           rows.set(QStringLiteral("UpgradedFrom"), run.version);
                           return true;
                       });
}

void copyUnits(upgrade::Run& run) {
    upgrade::copyTable(run, QStringLiteral("Units"), QStringLiteral("SELECT * FROM [Units]"),
                       [&](NewRows& rows, const OldRow& old) {
                           // UnitState is not copied from the old row.
                           rows.copyByName(old, {QStringLiteral("UnitState")});
                           rows.set(QStringLiteral("HUDMissingData"), QString());
                           rows.set(QStringLiteral("UpgradedFrom"), run.version);
                           return true;
                       });
}

// The import log is copied as it stands, with no UpgradedFrom stamp or HUDMissingData mark, so its
// lambda captures nothing.
void copyImportLog(upgrade::Run& run) {
    upgrade::copyTable(run, QStringLiteral("XMLVerify"), QStringLiteral("SELECT * FROM [XMLVerify]"),
                       [](NewRows& rows, const OldRow& old) {
                           rows.copyByName(old);
                           return true;
                       });
}

// The table name goes into both the target and the SELECT. Rows holding "[NONE]" in any field are
// dropped by returning false.
void copyAffiliates(upgrade::Run& run, const QString& table) {
    upgrade::copyTable(run, table, QStringLiteral("SELECT * FROM [%1]").arg(table),
                       [&](NewRows& rows, const OldRow& old) {
                           if (holdsNone(old)) {
                               return false;
                           }
                           rows.copyByName(old);
                           rows.set(QStringLiteral("UpgradedFrom"), run.version);
                           return true;
                       });
}

}  // namespace upgrade4

// Packs the 4.0.0 conversion into a Job (procedure name, expected old tables, fill step) and hands
// it to runUpgrade.
void mUpdateDB_4(QString& sDBPath, QString& sFilename, QString& sWhatVersion, MaintenanceView& view) {
    upgrade::Job job;
    job.procedure = QStringLiteral("Sub mUpdateDB_4");
    // UnitEvents, Member, Race and OtherProgram are listed although fill never copies them by
    // table: convertCertifications and Households read them certification by certification.
    job.oldTables = {QStringLiteral("Property"),     QStringLiteral("Buildings"),      QStringLiteral("Units"),
                     QStringLiteral("UnitEvents"),   QStringLiteral("Member"),         QStringLiteral("Race"),
                     QStringLiteral("OtherProgram"), QStringLiteral("XMLVerify"),      QStringLiteral("MngmntCompany"),
                     QStringLiteral("Owners"),       QStringLiteral("GeneralPartners")};
    job.fill = upgrade4::fill;
    upgrade::runUpgrade(sDBPath, sFilename, sWhatVersion, job, view);
}
