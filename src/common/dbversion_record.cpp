// The writes to a current file's version record: its stamp, and the trial of the writes that
// opening the file makes there.

#include <unistd.h>

#include <optional>

#include "common/dbversion.h"
#include "common/globals.h"
#include "common/reportschema.h"
#include "common/updatedb_steps.h"
#include "platform/db/database.h"
#include "platform/db/schema.h"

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

// Whether the record's writes can fail where reading the file does not: its table is not as this
// program makes it (a CHECK, a key, another tool's layout), something of the file's own (a trigger,
// an index) acts on it, or the folder takes no journal beside the file.
bool versionWritesMayFail(db::Database& db) {
    const QString made = db::createTableSql(reportTable(kRecordTable));
    const QString own = db.scalar(QStringLiteral("SELECT sql FROM main.sqlite_master WHERE type = 'table' AND "
                                                 "name = ?"),
                                  {kRecordTable})
                            .toString();
    if (own != made) {
        return true;
    }
    if (db.scalar(QStringLiteral("SELECT count(*) FROM main.sqlite_master WHERE type <> 'table' AND "
                                 "tbl_name = ? COLLATE NOCASE"),
                  {kRecordTable})
            .toLongLong() > 0) {
        return true;
    }
    return ::access(db.path().parent_path().c_str(), W_OK | X_OK) != 0;
}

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
    if (!db.tableExists(kRecordTable) || db.inTransaction() || !versionWritesMayFail(db)) {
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
