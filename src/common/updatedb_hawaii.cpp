// In-place update: the Hawaii bond and RHRF fields, the saved-date stamp and the HUD-verified mark.

#include "common/updatedb_steps.h"
#include "platform/db/database.h"

namespace updatedb {

namespace {

const QString kBondProperty = QStringLiteral("Property");
const QString kBondUnitEvents = QStringLiteral("UnitEvents");

}  // namespace

void hawaiiPropertyFields(db::Database& db) {
    addMissingFields(db, kBondProperty,
                     {"HI_BOND_RHTF", "HI_UnitsAt_1", "HI_UnitsAt_2", "HI_UnitsAt_3", "HI_PercentOf_1",
                      "HI_PercentOf_2", "HI_PercentOf_3", "HI_UnitsAsMrkt", "HI_UnitsAsEmp", "HI_UnitsTotal"});
}

void hawaiiEventFlags(db::Database& db) { addMissingFields(db, kBondUnitEvents, {"HI_Bond", "HI_RHTF"}); }

void fileSavedDate(db::Database& db) { addMissingFields(db, kBondProperty, {"FileSavedDate"}); }

// Properties that exist when the mark arrives count as verified; only later ones start without it.
void hudVerifyRan(db::Database& db) {
    if (!addMissingFields(db, kBondProperty, {"HUDVerifyRan"}).isEmpty()) {
        db.execute(QStringLiteral("UPDATE [Property] SET [HUDVerifyRan] = ?"), {true});
    }
}

}  // namespace updatedb
