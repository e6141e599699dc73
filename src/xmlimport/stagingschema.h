#pragma once
// The staging database XMLImport.dat, which holds the rows of the vendor XML file last loaded
// until the processing reads them, and the load-error table [XMLError] of SystemLog.dat.
//
// Keys: a building is one per project ID and BIN, a unit one per project ID, BIN and unit
// number, a certification one per unit, date, type and number within the unit, a member one per
// certification and member number; race, ethnicity and other-program rows one per code or
// program name. The load relies on these unique indexes refusing a repeated row (error 3022).
// The project table has no key: each Project element of a file adds its own row.

#include <QString>
#include <filesystem>
#include <vector>

#include "platform/db/schema.h"

namespace xmlstaging {

// Every staging table, in the order the load empties them.
const std::vector<db::TableDef>& stagingTables();
// One staging table by its name; AppError 3265 for an unknown name.
const db::TableDef& stagingTable(const QString& name);

// The [XMLError] table of SystemLog.dat.
db::TableDef xmlErrorTable();

// The staging database of the program folder.
std::filesystem::path defaultStagingFile();

// Puts an empty staging database with exactly the staging tables in place of `file`: the new
// database is made beside it and renamed over it, so the file is never missing and is as small as
// it can be, whatever it held (the last load's rows, an older layout, a damaged file). A file in
// use (open in this program: 3356; in another running copy: 3045) is left as it was.
void recreateStagingFile(const std::filesystem::path& file);

// The staging file holds the tenants' personal data: only its owner may read it.
void restrictToOwner(const std::filesystem::path& file);

}  // namespace xmlstaging
