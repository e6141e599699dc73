/*
 * Looks in the Property table for another property sharing a ProjectID or a trimmed name with the
 * one being saved. Both lookups go through firstOther, which binds the value and the own key and
 * returns the answer field of the first row. Ordering by PropNumber makes that the lowest-numbered
 * match.
 */
#include "propertyeditor/propertyduplicates.h"

#include "platform/db/recordset.h"

namespace propertyduplicates {

namespace {

std::optional<QString> firstOther(db::Database& db, const QString& sql, const QString& value, int ownPropNumber,
                                  const QString& answerField) {
    db::Recordset rs = db.openRecordset(sql, {value, ownPropNumber});
    if (rs.eof()) {
        return std::nullopt;
    }
    return rs.field(answerField).toString();
}

}  // namespace

std::optional<QString> nameWithProjectID(db::Database& db, const QString& projectID, int ownPropNumber) {
    return firstOther(db,
                      QStringLiteral("SELECT [PropName] FROM [Property] WHERE [ProjectID] = ? COLLATE NOCASE AND "
                                     "[PropNumber] <> ? ORDER BY [PropNumber]"),
                      projectID, ownPropNumber, QStringLiteral("PropName"));
}

std::optional<QString> projectIDWithName(db::Database& db, const QString& name, int ownPropNumber) {
    // Both sides are trimmed, the typed name here and the stored one by TRIM, so " Park " matches
    // "park".
    return firstOther(db,
                      QStringLiteral("SELECT [ProjectID] FROM [Property] WHERE TRIM([PropName]) = ? COLLATE NOCASE "
                                     "AND [PropNumber] <> ? ORDER BY [PropNumber]"),
                      name.trimmed(), ownPropNumber, QStringLiteral("ProjectID"));
}

}  // namespace propertyduplicates
