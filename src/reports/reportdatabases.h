#pragma once
// The report databases of the program folder that the reports read: HUDReportAll.dat (every
// certification of the HUD year) and HUDReport.dat (only those missing HUD data), which share one
// layout, and 538Report.dat. Each build empties, compacts and refills one of them; a database that
// is missing is made from its layout here, and one that is damaged is made afresh, as it holds
// nothing that is not in the report file.

#include <QString>
#include <filesystem>
#include <vector>

#include "platform/db/database.h"

namespace reportdb {

enum class Which { HUDAll, HUDMissing, Report538 };

// The file in the program folder: "HUDReportAll.dat", "HUDReport.dat", "538Report.dat".
QString fileName(Which which);
std::filesystem::path path(Which which);

// The tables of a database: Property, Buildings, Units, UnitEvents, Members and StateID for the two
// HUD databases, 538Report for the 538 database.
const std::vector<db::TableDef>& tables(Which which);
// One table of a database by its exact name (3265 when it has none of that name).
const db::TableDef& table(Which which, const QString& name);

// Opens the database, making it (or any table or column it lacks) from its layout first.
db::Database open(Which which);

// Compacts the closed database into a copy that replaces it at once (the file is never missing),
// after removing a scratch copy "<name>.xxx" that an earlier program left beside it. A database
// that is not there yet is left to the next open(). Errors as db::Database::compact: 3049 damaged,
// 3356 open in this or another running copy, 75 the file system refused.
void compact(Which which);

}  // namespace reportdb
