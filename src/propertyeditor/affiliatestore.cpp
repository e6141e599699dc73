/*
 * Runs the SQL for the affiliate rows of each kind, taking table and field names from info(kind)
 * and binding every key and name as a parameter. deleteAffiliate changes Property before the
 * affiliate table inside one transaction, and saveAffiliate inserts or updates through rowwrite.
 */
#include "propertyeditor/affiliatestore.h"

#include "platform/db/recordset.h"
#include "propertyeditor/rowwrite.h"

namespace affiliates {

// Field names come from the fixed kind table, never from outside input; values are bound.
using rowwrite::bracket;

QStringList linkedPropertyNames(db::Database& db, Kind kind, int key) {
    const KindInfo& k = info(kind);
    db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT [PropName] FROM [Property] WHERE %1 = ? ORDER BY [PropNumber]").arg(bracket(k.keyField)),
        {key});
    QStringList names;
    for (; !rs.eof(); rs.moveNext()) {
        names << rs.field(QStringLiteral("PropName")).toString();
    }
    return names;
}

void deleteAffiliate(db::Database& db, Kind kind, int key, bool clearNameCopies) {
    const KindInfo& k = info(kind);
    db::Transaction job(db);
    if (clearNameCopies) {
        // Must run before the links are cleared, because its WHERE finds the properties by the
        // link that the next statement sets to Null.
        db.execute(QStringLiteral("UPDATE [Property] SET %1 = '' WHERE %2 = ?")
                       .arg(bracket(k.nameCopyField), bracket(k.keyField)),
                   {key});
    }
    db.execute(QStringLiteral("UPDATE [Property] SET %1 = NULL WHERE %1 = ?").arg(bracket(k.keyField)), {key});
    db.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(bracket(k.table), bracket(k.keyField)), {key});
    // Only this commit keeps the changes; if any statement throws first, the transaction is left
    // uncommitted.
    job.commit();
}

bool affiliateNameTaken(db::Database& db, Kind kind, const QString& name, int ownKey) {
    const KindInfo& k = info(kind);
    // COLLATE NOCASE makes "Acme" match "ACME"; the row `ownKey` is left out so that a record does
    // not clash with its own name.
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ? COLLATE NOCASE AND %3 <> ?")
                         .arg(bracket(k.table), bracket(k.nameField), bracket(k.keyField)),
                     {name, ownKey})
               .toLongLong() > 0;
}

std::optional<AffiliateRecord> loadAffiliate(db::Database& db, Kind kind, int key) {
    const KindInfo& k = info(kind);
    db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(bracket(k.table), bracket(k.keyField)), {key});
    if (rs.eof()) {
        return std::nullopt;
    }
    AffiliateRecord record;
    record.key = key;
    for (const QString& field : rs.fieldNames()) {
        // The key is kept only in record.key, so the fields never carry it back into a write.
        if (field != k.keyField) {
            record.fields[field] = rs.field(field);
        }
    }
    return record;
}

int saveAffiliate(db::Database& db, Kind kind, const AffiliateRecord& record, const QDate& today) {
    const KindInfo& k = info(kind);
    std::map<QString, db::Value> fields = record.fields;
    fields.erase(k.keyField);
    // These two values override any RecordSource or RecordDate in the editor's fields.
    fields[QStringLiteral("RecordSource")] = QStringLiteral("Original");
    fields[QStringLiteral("RecordDate")] = today;
    const rowwrite::Fields values(fields.begin(), fields.end());
    if (record.key == 0) {
        // A new row's key is the one insertRow answers.
        return rowwrite::insertRow(db, k.table, values);
    }
    rowwrite::updateRow(db, k.table, k.keyField, record.key, values);
    return record.key;
}

}  // namespace affiliates
