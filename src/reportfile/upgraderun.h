#pragma once
// The frame that both 4.x upgrades share. The old file is opened read-only and never written: a
// fresh work copy of the template receives the converted rows in one transaction; the old file is
// then kept as a dated backup in DB_BACK, read back from the archive before anything else happens,
// and only then is the upgraded file put in its place in one atomic step. Every failure on the way
// is told and leaves the old file as it was; the version detection, which looks at the file again
// when the maintenance dialog has closed, then refuses it.

#include <QString>
#include <QStringList>
#include <functional>

#include "common/maintenanceview.h"
#include "platform/db/database.h"
#include "reportfile/upgraderows.h"
#include "reportfile/upgradetally.h"

namespace upgrade {

// What the conversion of one upgrade works with.
struct Run {
    db::Database& oldDb;
    db::Database& newDb;
    QString version;  // the old file's version, stamped into UpgradedFrom where the conversion says so
    MaintenanceView& view;
    Tally& tally;
};

struct Job {
    QString procedure;                // its name on the call trail ("Sub mUpdateDB_4")
    QStringList oldTables;            // the tables of the old file that it needs
    bool announces = true;            // tells the user first that the file will be updated
    bool tellsMissingFields = false;  // say once that a field of one file has no counterpart
    bool cleansMemberIds = true;      // rewrites the member identifiers after the rows are in
    // When set, an old file that is not there is told with this text (given the file's path) under
    // "Invalid Database"; otherwise the version check that follows the dialog tells it.
    std::function<QString(const QString& oldFile)> missingFileText;
    std::function<void(Run&)> fill;  // converts the old rows into the new file
};

// Upgrades the report file `folder`/`fileName` of `version` by `job`, telling the user its notice,
// its progress (through `view`) and, once at the end, the rows it had to leave out. True when the
// upgraded file has taken the old one's place; false when the old file was left as it was.
bool runUpgrade(const QString& folder, const QString& fileName, const QString& version, const Job& job,
                MaintenanceView& view);

// Fields that the current layout dropped on purpose: their values are not missed.
inline const QStringList kObsoletePropertyFields = {QStringLiteral("FiledSavedDate")};

// Opens the old rows of `oldSql`, adds one new row of `table` per old row and hands both to `fill`,
// which answers whether the row is to be saved. The row is saved under the new file's rules: a
// refused one is left out and counted.
template <class Fill>
void copyTable(Run& run, const QString& table, const QString& oldSql, Fill fill) {
    db::Recordset old = run.oldDb.openRecordset(oldSql);
    NewRows rows(run.newDb, table, run.tally);
    const OldRow row(old, table, run.tally);
    for (; !old.eof(); old.moveNext()) {
        rows.addNew();
        if (fill(rows, row)) {
            rows.save();
        } else {
            rows.abandon();
        }
    }
}

// The old rows' count of a query, for the progress total.
qint64 countRows(db::Database& db, const QString& fromClause, const db::Params& params = {});

}  // namespace upgrade
