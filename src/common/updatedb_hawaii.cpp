// In-place update: the Hawaii bond and RHRF fields, the saved-date stamp and the HUD-verified mark.

#include "common/updatedb_steps.h"
#include "platform/db/database.h"

namespace updatedb {

void hawaiiPropertyFields(db::Database& db) { addMissingFields(db, Added::HawaiiProperty); }

void hawaiiEventFlags(db::Database& db) { addMissingFields(db, Added::HawaiiEvents); }

void fileSavedDate(db::Database& db) { addMissingFields(db, Added::FileSavedDate); }

// Properties that exist when the mark arrives count as verified; only later ones start without it.
void hudVerifyRan(db::Database& db) {
    if (!addMissingFields(db, Added::HudVerifyRan).isEmpty()) {
        db.execute(QStringLiteral("UPDATE [Property] SET [HUDVerifyRan] = ?"), {true});
    }
}

}  // namespace updatedb
