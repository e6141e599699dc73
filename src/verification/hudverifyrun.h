#pragma once
// The whole-file HUD verification without a window: walks the properties of an open report file,
// each read in bulk, judged in memory and its changed marks written as one unit (a savepoint), so
// a failure leaves the property being judged as it was and the ones before it marked.

#include <QString>
#include <functional>

namespace db {
class Database;
}

namespace hudverify {

struct RunOptions {
    bool everyProperty = true;  // false: only `propNumber`
    int propNumber = 0;
    bool caMode = false;
    QString reportingYear;  // four digits
};

struct RunTotals {
    int properties = 0;   // properties judged
    int units = 0;        // units in scope, for the progress display
    int rowsWritten = 0;  // rows whose marks changed
};

// Called once per unit that moves the progress on, with the units done and the units in scope.
using UnitProgress = std::function<void(int done, int total)>;

// Whether `year` is a four-digit reporting year that can be verified.
bool isReportingYear(const QString& year);

// Verifies the properties that `options` name. A property without buildings is judged by its own
// fields and the walk goes on with the next one. Raises the database's AppError on a failure.
RunTotals verifyReportFile(db::Database& db, const RunOptions& options, const UnitProgress& progress = {});

}  // namespace hudverify
