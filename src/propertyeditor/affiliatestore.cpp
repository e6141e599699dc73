#include "propertyeditor/affiliatestore.h"

#include "platform/db/recordset.h"

namespace affiliates {

namespace {

// Field names come from the fixed kind table, never from outside input; values are bound.
QString bracket(const QString& name) { return QLatin1Char('[') + name + QLatin1Char(']'); }

int insertAffiliate(db::Database& db, const KindInfo& k, const std::map<QString, db::Value>& fields) {
    QStringList names;
    QStringList marks;
    db::Params params;
    for (const auto& [field, value] : fields) {
        names << bracket(field);
        marks << QStringLiteral("?");
        params.push_back(value);
    }
    db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(bracket(k.table), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
               params);
    return static_cast<int>(db.lastInsertId());
}

void updateAffiliate(db::Database& db, const KindInfo& k, int key, const std::map<QString, db::Value>& fields) {
    QStringList sets;
    db::Params params;
    for (const auto& [field, value] : fields) {
        sets << bracket(field) + QStringLiteral(" = ?");
        params.push_back(value);
    }
    params.push_back(key);
    const int written = db.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                       .arg(bracket(k.table), sets.join(QStringLiteral(", ")), bracket(k.keyField)),
                                   params);
    if (written == 0) {
        // Deleted meanwhile: saying nothing would lose the user's entries without a word.
        throw AppError(err::RecordDeleted, standardMessage(err::RecordDeleted), QStringLiteral("Dovrekin"));
    }
}

}  // namespace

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

void deleteAffiliate(db::Database& db, Kind kind, int key) {
    const KindInfo& k = info(kind);
    db::Transaction job(db);
    db.execute(QStringLiteral("UPDATE [Property] SET %1 = NULL WHERE %1 = ?").arg(bracket(k.keyField)), {key});
    db.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(bracket(k.table), bracket(k.keyField)), {key});
    job.commit();
}

bool affiliateNameTaken(db::Database& db, Kind kind, const QString& name, int ownKey) {
    const KindInfo& k = info(kind);
    return db
               .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ? COLLATE NOCASE AND %3 <> ?")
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
    fields[QStringLiteral("RecordSource")] = QStringLiteral("Original");
    fields[QStringLiteral("RecordDate")] = today;
    if (record.key == 0) {
        return insertAffiliate(db, k, fields);
    }
    updateAffiliate(db, k, record.key, fields);
    return record.key;
}

}  // namespace affiliates
