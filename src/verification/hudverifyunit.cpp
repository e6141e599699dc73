#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "verification/hudmessages.h"
#include "verification/hudverification.h"
#include "verification/unitremark_db.h"

namespace {

// The period the program set; the reporting year's when it set none.
std::optional<hudverify::ReportingPeriod> reportingPeriod() {
    if (auto period = hudverify::ReportingPeriod::fromTexts(gReportPeriodFrom, gReportPeriodTo)) {
        return period;
    }
    bool ok = false;
    const int year = gReportingYear.toInt(&ok);
    return ok && gReportingYear.size() == 4 ? std::optional(hudverify::ReportingPeriod::ofYear(year)) : std::nullopt;
}

void remarkCurrentUnit(const hudverify::ReportingPeriod& period) {
    db::Database db = db::Database::open(paths::toPath(gDBFullPath));
    if (db.isReadOnly()) {
        return;
    }
    // The unit, its building and its property change together or not at all.
    db::Transaction transaction(db);
    const hudverify::LoadedUnit loaded = hudverify::loadUnitRemarkFacts(db, gPropNumber, gBldgNumber, gUnitID, period);
    if (!loaded.propertyFound) {
        return;
    }
    const hudverify::UnitRemarks marks =
        loaded.unitFound ? hudverify::remarkUnit(loaded.facts, gCAMode) : hudverify::UnitRemarks{};
    hudverify::writeUnitRemarks(db, loaded, marks);
    transaction.commit();
}

}  // namespace

void gHUDLocateMissing_EVENT_Data() {
    // The handler reports under the texts of the entry: the trap takes a procedure text that differs
    // from the one on the call trail ("Sub" for "Public Sub") for an error raised in a deeper
    // procedure that never left the trail.
    FS_TRAP("Global.bas", "Public Sub gHUDLocateMissing_EVENT_Data");
    try {
        const std::optional<hudverify::ReportingPeriod> period = reportingPeriod();
        if (!period) {
            return;
        }
        remarkCurrentUnit(*period);
    } catch (const AppError& e) {
        if (e.number == err::BadFileNameOrNumber) {
            return;
        }
        if (const auto text = hudmessages::unitRemarkAccessError(e.number, gDBFullPath)) {
            ui::msgBox(*text, ui::vbOKOnly | ui::vbExclamation, hudmessages::kAccessErrorTitle);
            return;
        }
        fsTrap.error(e);
    } catch (...) {
        fsTrap.error();
    }
}
