#pragma once
// Rows that the start looks for at every start, in tables that may hold hundreds of thousands of
// rows, when there are few or none of them: marks to clear and old codes to rewrite. A partial
// index of the file holds exactly those rows, so each step finds them (or finds there are none)
// without reading the table through. The activation of the file on the home page keeps the
// indexes (ensureStartIndexes); a file without them (new, an older copy, made by another tool)
// gets them there, and until then the steps read as before. Rows a step rewrites leave the index
// by that rewrite.
//
// A statement uses such an index only when its WHERE repeats the index's condition (a bound value
// may stand for its constant), so the steps' statements are written from the same text.

#include <QString>
#include <vector>

#include "platform/db/database.h"

namespace rowsindex {

struct RowsIndex {
    QString name;  // "<table>_<what>", as the file's other indexes are named
    QString table;
    QString field;
    QString rows;  // the condition, e.g. "[Race] = 'TDNR'"
};

// The HUD marks of Property, Buildings and Units ("[HUDMissingData] IS NOT ''").
const std::vector<RowsIndex>& hudMarks();
// The old "Did not respond" code in Member.Ethnicity, Member.Disabled and Race.Race.
const std::vector<RowsIndex>& oldDidNotRespondCodes();
// The old XML version stamp "3.1\4.0" of the tables the in-place update rewrites it in.
const std::vector<RowsIndex>& oldXmlVersions();

// Makes the indexes of the three lists that the file lacks (for tables and fields it has), in one
// transaction; a file that has them all is not written to.
void ensureStartIndexes(db::Database& db);

// Whether `select` (a SELECT) finds a row.
bool exists(db::Database& db, const QString& select, const db::Params& params = {});

}  // namespace rowsindex
