#pragma once
// Rows written field by field: a list of names and values becomes one INSERT or UPDATE with every
// value bound.

#include <QString>
#include <optional>
#include <vector>

#include "platform/db/database.h"

namespace unitentry {

// A value that may be missing: Null when it is.
template <class T>
db::Value optionalValue(const std::optional<T>& value) {
    return value ? db::Value(*value) : db::Value();
}

struct Field {
    QString name;
    db::Value value;
};
using Fields = std::vector<Field>;

void insertRow(db::Database& db, const QString& table, const Fields& fields);
// Rewrites the rows of `table` that `where` (with `whereParams`) finds; answers how many.
int updateRows(db::Database& db, const QString& table, const Fields& fields, const QString& where,
               const db::Params& whereParams);

}  // namespace unitentry
