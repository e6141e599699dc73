#pragma once
// Writing one row of a report-file table from a set of field values. Table and field names come
// from this program's own layout, never from outside input; every value is a bound parameter.

#include <QString>
#include <utility>
#include <vector>

#include "platform/db/database.h"
#include "platform/db/value.h"

namespace rowwrite {

using Fields = std::vector<std::pair<QString, db::Value>>;

// A table or field name in brackets, as the program's SQL writes it.
QString bracket(const QString& name);

// Adds the row (the table's defaults for every field not given) and answers its AutoNumber key.
int insertRow(db::Database& db, const QString& table, const Fields& fields);

// Writes the fields into the row whose `keyField` is `key`. A row that is no longer there is
// error 3167: the caller's entries would otherwise vanish without a word.
void updateRow(db::Database& db, const QString& table, const QString& keyField, int key, const Fields& fields);

}  // namespace rowwrite
