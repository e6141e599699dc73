// The writes to a current file's version record: its stamp, and the trial of the writes that
// opening the file makes there.

#include <optional>

#include "common/dbversion.h"
#include "common/globals.h"
#include "common/reportschema.h"
#include "common/updatedb_steps.h"
#include "platform/db/database.h"

namespace {

const QString kRecordTable = QStringLiteral("DB_FileInfo");

// The row that an unordered read returns first among those that are not yearly markers.
std::optional<qint64> versionRowId(db::Database& db) {
    db::Recordset rs = db.openRecordset(QStringLiteral("SELECT rowid AS [RowNumber], [DB_Version] FROM [DB_FileInfo]"));
    for (; !rs.eof(); rs.moveNext()) {
        if (!gIsHudRanMarker(rs[QStringLiteral("DB_Version")].toString())) {
            return rs[QStringLiteral("RowNumber")].toLongLong();
        }
    }
    return std::nullopt;
}

void stampRow(db::Database& db, qint64 row) {
    db.execute(QStringLiteral("UPDATE [DB_FileInfo] SET [DB_Version] = ?, [isCA_DB] = ? WHERE rowid = ?"),
               {QString::fromLatin1(kReportFileVersion), false, row});
}

// A transaction that is always rolled back as a whole. A savepoint would not do: releasing one that
// was rolled back still commits, which moves the file's change counter.
class Trial {
public:
    explicit Trial(db::Database& db) : db_(db) { db_.execute(QStringLiteral("BEGIN")); }
    ~Trial() {
        try {
            db_.execute(QStringLiteral("ROLLBACK"));
        } catch (const AppError&) {
            // A failed statement may have ended the transaction already; nothing is left to undo.
        }
    }
    Trial(const Trial&) = delete;
    Trial& operator=(const Trial&) = delete;

private:
    db::Database& db_;
};

}  // namespace

void gStampCurrentDBVersion(db::Database& db) {
    db::Transaction tx(db);
    if (!db.tableExists(kRecordTable)) {
        updatedb::versionRecord(db);
    } else if (const auto row = versionRowId(db)) {
        const db::Value stamped =
            db.scalar(QStringLiteral("SELECT COUNT(*) FROM [DB_FileInfo] WHERE rowid = ? AND [DB_Version] = ? "
                                     "COLLATE BINARY AND [isCA_DB] = 0"),
                      {*row, QString::fromLatin1(kReportFileVersion)});
        if (stamped.toLongLong() == 0) {
            stampRow(db, *row);
        }
    }
    tx.commit();
}

void gTryVersionRecordWrites(db::Database& db) {
    if (!db.tableExists(kRecordTable) || db.inTransaction()) {
        return;
    }
    Trial trial(db);
    if (const auto row = versionRowId(db)) {
        stampRow(db, *row);
    }
    const QString year = gReportingYear.size() == 4 ? gReportingYear : QStringLiteral("2000");
    db.execute(QStringLiteral("INSERT INTO [DB_FileInfo] ([DB_Version], [isCA_DB]) VALUES (?, ?)"),
               {year + QStringLiteral("HudRan"), true});
}
