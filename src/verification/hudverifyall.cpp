/*
 * Runs the whole-file HUD verification for the maintenance dialog. With a report file open and a
 * four-digit reporting year, it shows the year's heading and sets the reporting period texts to
 * that calendar year. It then opens the file and, unless the file is read-only, hands the walk to
 * hudverify::verifyReportFile, whose progress callback moves the dialog's square once per unit.
 * Any error raised on the way goes to the error trap.
 */
#include "common/globals.h"
#include "common/maintenanceview.h"
#include "errortrap/modZizeVedi.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "verification/hudverification.h"
#include "verification/hudverifyrun.h"

void mHUDLocateMissing_ALL_Data(MaintenanceView& view) {
    FS_TRAP("frmAnnounce", "Public Sub mHUDLocateMissing_ALL_Data");
    const ui::BusyCursor busy;
    // Without a reporting year every unit would look unreported: nothing is marked.
    if (gDBFullPath.isEmpty() || !hudverify::isReportingYear(gReportingYear)) {
        return;
    }
    view.showProgressBar();
    view.setTask(QStringLiteral("Validating HUD ") + gReportingYear + QStringLiteral(" Data"));
    view.letEventsRun();
    // These texts stay set afterwards, so a later re-marking of one unit reads the same year
    // through ReportingPeriod::fromTexts.
    gReportPeriodFrom = QStringLiteral("1/1/") + gReportingYear;
    gReportPeriodTo = QStringLiteral("12/31/") + gReportingYear;
    try {
        db::Database db = db::Database::open(paths::toPath(gDBFullPath));
        // A file the program may not change keeps the marks it has.
        if (!db.isReadOnly()) {
            const hudverify::RunOptions options{gHUDCheckRequested, gPropNumber, gCAMode, gReportingYear};
            hudverify::verifyReportFile(db, options, [&view](int done, int total) { view.advance(done, total); });
        }
        db.close();
        view.letEventsRun();
    } catch (const AppError& e) {
        fsTrap.error(e);
    } catch (...) {
        fsTrap.error();
    }
}
