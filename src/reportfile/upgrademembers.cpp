/*
 * Cleans member identifiers in the new file. cleanMemberId decides what each identifier becomes,
 * and cleanUpMemberIds applies that to every Member row, writing only the rows whose value
 * changes.
 */
#include "reportfile/upgrademembers.h"

#include "platform/apperror.h"
#include "platform/db/database.h"

namespace upgrade {

namespace {

const QString kNone = QStringLiteral("NONE");

bool isNumber(const QString& text) {
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

}  // namespace

QString cleanMemberId(const db::Value& memberId) {
    if (memberId.isNull()) {
        return kNone;
    }
    const QString id = memberId.toString();
    // Examples: "0123" is kept, "12" and " 123 " become NONE because they are under four
    // characters once trimmed, and "12a4" becomes NONE because it is not a number.
    if (id.toUpper() == kNone || id.isEmpty() || !isNumber(id) || id == QLatin1String("9999") ||
        id.trimmed().size() < 4) {
        return kNone;
    }
    return id;
}

db::Value memberIdToWrite(const db::Value& memberId) { return memberId.isNull() ? db::Value(kNone) : memberId; }

void cleanUpMemberIds(db::Database& newDb) {
    db::Recordset members =
        newDb.openRecordset(QStringLiteral("SELECT rowid AS [RowNumber], [MemberID] FROM [Member]"));
    for (; !members.eof(); members.moveNext()) {
        const db::Value id = members[QStringLiteral("MemberID")];
        const QString cleaned = cleanMemberId(id);
        // Rows whose identifier would not change are skipped. A Null identifier is always written,
        // becoming "NONE".
        if (!id.isNull() && cleaned == id.toString()) {
            continue;
        }
        try {
            newDb.execute(QStringLiteral("UPDATE [Member] SET [MemberID] = ? WHERE rowid = ?"),
                          {cleaned, members[QStringLiteral("RowNumber")]});
        } catch (const AppError& e) {
            // A duplicate key leaves that row's identifier unchanged and the loop goes on. Any
            // other failure aborts the clean-up.
            if (e.number != err::DuplicateKey) {
                throw;
            }
        }
    }
}

}  // namespace upgrade
