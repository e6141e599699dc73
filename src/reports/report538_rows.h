#pragma once
// The three kinds of 538 report row, shared by the builder's source files.

#include <QDate>

#include "platform/db/database.h"
#include "reports/rowwriter.h"

namespace report538::detail {

// What one unit's row is made from.
struct UnitSource {
    db::Database& source;           // the report file
    const db::Recordset& property;  // the current property (no current row when it is missing)
    const db::Recordset& unit;      // the unit's Units row
    const db::Recordset& latest;    // its latest certification
    QDate yearEnd;
};

using Row = reportdb::RowWriter::Row;

void moveInRow(Row& row, const UnitSource& s);
void recertifiedRow(Row& row, const UnitSource& s);
void movedOutRow(Row& row, const UnitSource& s);

}  // namespace report538::detail
