/*
 * Turns a list of field-value pairs into one INSERT or UPDATE, naming the table and fields in
 * brackets and binding every value to a ? in list order. insertRow answers the database's last
 * insert id; updateRow throws the record-deleted AppError through rowGone when no row has the key.
 */
#include "propertyeditor/rowwrite.h"

#include <QStringList>

namespace rowwrite {

QString bracket(const QString& name) { return QLatin1Char('[') + name + QLatin1Char(']'); }

namespace {

[[noreturn]] void rowGone() {
    throw AppError(err::RecordDeleted, standardMessage(err::RecordDeleted), QStringLiteral("Dovrekin"));
}

}  // namespace

int insertRow(db::Database& db, const QString& table, const Fields& fields) {
    // An empty field list uses DEFAULT VALUES, since an INSERT with an empty column list is not
    // valid SQL.
    if (fields.empty()) {
        db.execute(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(bracket(table)));
        return static_cast<int>(db.lastInsertId());
    }
    QStringList names;
    QStringList marks;
    db::Params params;
    for (const auto& [field, value] : fields) {
        names << bracket(field);
        marks << QStringLiteral("?");
        params.push_back(value);
    }
    db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(bracket(table), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
               params);
    return static_cast<int>(db.lastInsertId());
}

void updateRow(db::Database& db, const QString& table, const QString& keyField, int key, const Fields& fields) {
    // There is nothing to write, so a count stands in for the UPDATE's row total: a missing row
    // still raises the error.
    if (fields.empty()) {
        if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(bracket(table), bracket(keyField)),
                      {key})
                .toLongLong() == 0) {
            rowGone();
        }
        return;
    }
    QStringList sets;
    db::Params params;
    for (const auto& [field, value] : fields) {
        sets << bracket(field) + QStringLiteral(" = ?");
        params.push_back(value);
    }
    // The key goes last, matching the ? of the WHERE that follows all the SET marks.
    params.push_back(key);
    const int written = db.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                       .arg(bracket(table), sets.join(QStringLiteral(", ")), bracket(keyField)),
                                   params);
    if (written == 0) {
        rowGone();
    }
}

}  // namespace rowwrite
