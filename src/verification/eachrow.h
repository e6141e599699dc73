#pragma once
// The bulk reads of the verification folder walk a query's rows once, forward.

#include "platform/db/database.h"

namespace verification {

// Runs `sql` and hands each row to `take`, which reads its fields by position.
template <class Take>
void eachRow(db::Database& db, const QString& sql, const db::Params& params, Take take) {
    db::Recordset rs = db.openRecordset(sql, params);
    while (!rs.eof()) {
        take(rs);
        rs.moveNext();
    }
}

}  // namespace verification
