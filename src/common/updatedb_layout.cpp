// The layout checks and the update register that the in-place update's steps share.

#include "common/reportschema.h"
#include "common/reportseeds.h"
#include "common/updatedb_steps.h"
#include "platform/db/database.h"

namespace updatedb {

namespace {

QString bracketed(const QString& name) { return QLatin1Char('[') + name + QLatin1Char(']'); }

const UpdateRegisterRow& registerRow(const QString& migration) {
    for (const auto& row : updateRegisterRows()) {
        if (row.name == migration) {
            return row;
        }
    }
    throw AppError(err::ItemNotInCollection, QStringLiteral("No update register row named '%1'.").arg(migration));
}

}  // namespace

// Names are matched without letter case: the database takes "hasissues" and "HasIssues" for one
// column, so adding a field or table that an older file holds in other letters would only fail,
// and the update would stop at that step on every start.
bool hasTable(const db::Database& db, const QString& table) {
    return db.tableNames().contains(table, Qt::CaseInsensitive);
}

bool hasField(const db::Database& db, const QString& table, const QString& field) {
    return db.fieldNames(table).contains(field, Qt::CaseInsensitive);
}

QStringList addMissingFields(db::Database& db, const QString& table, const QStringList& fields) {
    QStringList added;
    for (const QString& field : fields) {
        if (!hasField(db, table, field)) {
            db.addField(table, reportField(table, field));
            added << field;
        }
    }
    return added;
}

void dropFieldIfPresent(db::Database& db, const QString& table, const QString& field) {
    if (hasField(db, table, field)) {
        db.execute(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(bracketed(table), bracketed(field)));
    }
}

bool registerHas(db::Database& db, const QString& migration) {
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM [Updates] WHERE [Update] = ?"), {migration}).toInt() > 0;
}

void addRegisterRow(db::Database& db, const QString& migration) {
    if (registerHas(db, migration)) {
        return;
    }
    const UpdateRegisterRow& row = registerRow(migration);
    db.execute(QStringLiteral("INSERT INTO [Updates] ([Update], [UpdateDate], [CA_Update], [RAZ_Update]) "
                              "VALUES (?, ?, ?, ?)"),
               {row.name, updateRegisterDate(), row.caUpdate, row.razUpdate});
}

void renameCode(db::Database& db, const QString& table, const QString& field, const QString& from, const QString& to) {
    QStringList ownerKey = reportTable(table).primaryKey;
    ownerKey.removeAll(field);
    QStringList sameOwner;
    for (const QString& key : ownerKey) {
        if (hasField(db, table, key)) {
            sameOwner << QStringLiteral("n.%1 IS %2.%1").arg(bracketed(key), bracketed(table));
        }
    }
    if (!sameOwner.isEmpty()) {
        db.execute(
            QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND EXISTS (SELECT 1 FROM %1 AS n WHERE n.%2 = ? AND %3)")
                .arg(bracketed(table), bracketed(field), sameOwner.join(QStringLiteral(" AND "))),
            {from, to});
    }
    db.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(bracketed(table), bracketed(field)), {to, from});
}

}  // namespace updatedb
