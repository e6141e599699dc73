/*
 * Turns a Fields list into one INSERT or UPDATE statement. Table and column names are wrapped in
 * square brackets, and each value is bound as a ? placeholder in field order, so values never
 * enter the SQL text.
 */
#include "certification/rowfields.h"

#include <QStringList>

namespace unitentry {

namespace {

QString bracketed(const QString& name) { return QLatin1Char('[') + name + QLatin1Char(']'); }

}  // namespace

void insertRow(db::Database& db, const QString& table, const Fields& fields) {
    QStringList names;
    db::Params values;
    for (const Field& field : fields) {
        names << bracketed(field.name);
        values.push_back(field.value);
    }
    // One ? is written per column name, so the placeholders line up one to one with the values
    // pushed in the loop.
    db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(bracketed(table), names.join(QStringLiteral(", ")),
                        QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
               values);
}

int updateRows(db::Database& db, const QString& table, const Fields& fields, const QString& where,
               const db::Params& whereParams) {
    QStringList sets;
    db::Params values;
    for (const Field& field : fields) {
        sets << bracketed(field.name) + QStringLiteral(" = ?");
        values.push_back(field.value);
    }
    // The WHERE parameters go after the SET values because their placeholders come later in the
    // statement text.
    values.insert(values.end(), whereParams.begin(), whereParams.end());
    return db.execute(
        QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(bracketed(table), sets.join(QStringLiteral(", ")), where),
        values);
}

}  // namespace unitentry
