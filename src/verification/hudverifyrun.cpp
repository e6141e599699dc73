#include "verification/hudverifyrun.h"

#include "platform/db/database.h"
#include "verification/hudmarks.h"
#include "verification/hudmarkwriter.h"

namespace hudverify {

namespace {

int unitsInScope(db::Database& db, const RunOptions& options) {
    return options.everyProperty
               ? db.scalar(QStringLiteral("SELECT COUNT(*) FROM [Units]")).toInt()
               : db.scalar(QStringLiteral("SELECT COUNT(*) FROM [Units] WHERE [PropNumber] = ?"), {options.propNumber})
                     .toInt();
}

}  // namespace

bool isReportingYear(const QString& year) {
    bool ok = false;
    const int number = year.toInt(&ok);
    return ok && year.size() == 4 && number > 0;
}

RunTotals verifyReportFile(db::Database& db, const RunOptions& options, const UnitProgress& progress) {
    RunTotals totals;
    const VerifyContext context{options.caMode, ReportingPeriod::ofYear(options.reportingYear.toInt()),
                                options.reportingYear};
    totals.units = unitsInScope(db, options);
    int unitsDone = 0;
    PropertySnapshot snapshot;
    // Each property is a savepoint of its own, so a failure undoes that property alone; the run
    // reaches the disk in one commit, as its marks are worth nothing half written.
    db::Transaction run(db);
    try {
        for (int propNumber : propertiesInScope(db, options.everyProperty, options.propNumber)) {
            db::Transaction property(db);
            if (!loadPropertySnapshot(db, propNumber, context.period, snapshot)) {
                continue;
            }
            const PropertyMarks marks = computePropertyMarks(snapshot, context);
            totals.rowsWritten += writePropertyMarks(db, snapshot, marks);
            property.commit();
            ++totals.properties;
            for (int i = 0; i < marks.unitsAdvanced && progress; ++i) {
                progress(++unitsDone, totals.units);
            }
        }
    } catch (...) {
        // The properties judged before the failure keep their marks.
        run.commit();
        throw;
    }
    run.commit();
    return totals;
}

}  // namespace hudverify
