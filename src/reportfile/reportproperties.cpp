/*
 * Reads the report file's Property table for the set-up dialog and answers existence questions
 * about it, each on a database the caller opened. checkIsReportFile tells a report file by its
 * XMLVerify table.
 */
#include "reportfile/reportproperties.h"

#include "platform/db/database.h"

namespace reportproperties {

std::vector<PropertyRow> readProperties(db::Database& db) {
    db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM [Property] ORDER BY [PropName]"));
    std::vector<PropertyRow> rows;
    // Every column is read as text, PropNumber included. An empty table gives an empty vector.
    while (!rs.eof()) {
        rows.push_back({rs[QStringLiteral("PropName")].toString(), rs[QStringLiteral("ProjectID")].toString(),
                        rs[QStringLiteral("PropNumber")].toString(), rs[QStringLiteral("XMLVersion")].toString(),
                        rs[QStringLiteral("PropSiteState")].toString()});
        rs.moveNext();
    }
    return rows;
}

// The recordset is opened only for the error its opening raises when XMLVerify is missing, and it
// is closed at once.
void checkIsReportFile(db::Database& db) { db.openRecordset(QStringLiteral("SELECT * FROM [XMLVerify]")).close(); }

// Text columns compare without case (NOCASE); UPPER on both sides also covers a column that
// an old file declared without it.
bool propertyNameExists(db::Database& db, const QString& name) {
    // scalar is null when no row matches, so any matching row, even a duplicate, gives true.
    return !db.scalar(QStringLiteral("SELECT 1 FROM [Property] WHERE UPPER([PropName]) = UPPER(?)"), {name}).isNull();
}

bool projectIdExists(db::Database& db, const QString& projectId) {
    return !db.scalar(QStringLiteral("SELECT 1 FROM [Property] WHERE UPPER([ProjectID]) = UPPER(?)"), {projectId})
                .isNull();
}

}  // namespace reportproperties
