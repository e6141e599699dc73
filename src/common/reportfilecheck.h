#pragma once
// What a file must be before the program takes it for a report file and writes to it. The checks
// only read, so a file that fails one is left exactly as it was.

#include <QString>
#include <filesystem>

namespace db {
class Database;
}

namespace reportcheck {

// The tables that report files of every generation hold. A database without one of them is no
// report file, whatever else it holds, even a UnitEvents table.
bool hasReportTables(const db::Database& db);

// The file's pages and indexes are whole. An error while they are read counts as damage.
bool isIntact(db::Database& db);

// The first table or field of the current layout that the file lacks, as "Table" or
// "Table.Field"; "" when it lacks none. Names compare without letter case, as the database
// compares them, and a view does not stand in for a table. The version record may be missing (it
// is made again). With `beforeUpdate`, so may every table and field that the in-place update adds.
QString missingFromLayout(const db::Database& db, bool beforeUpdate);

// Whether the file may not be written: its permission bits let nobody write it (which counts even
// for a user whom the system would let write anyway), or this user may not.
bool isReadOnlyFile(const std::filesystem::path& file);

}  // namespace reportcheck
