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
    QStringList oldTables;            // the tables of the old file that it reads
    bool tellsMissingFields = false;  // say once that a field of one file has no counterpart
    std::function<void(Run&)> fill;   // converts the old rows into the new file
};

// Upgrades the report file `folder`/`fileName` of `version` by `job`, telling the user its notice,
// its progress (through `view`) and, once at the end, the rows it had to leave out.
void runUpgrade(const QString& folder, const QString& fileName, const QString& version, const Job& job,
                MaintenanceView& view);

// The old rows' count of a query, for the progress total.
qint64 countRows(db::Database& db, const QString& fromClause, const db::Params& params = {});

}  // namespace upgrade
