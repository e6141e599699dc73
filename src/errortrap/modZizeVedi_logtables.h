#pragma once
// The log databases SystemLog.dat and ErrorLog.dat of the program folder. The error trap owns
// their AppError table; other parts of the program keep their own tables in SystemLog.dat and
// open it the same way with theirs, so each table is created where it is missing.

#include <filesystem>
#include <vector>

#include "platform/db/database.h"

namespace modZizeVedi {

std::filesystem::path systemLogPath();
std::filesystem::path errorLogPath();

// The AppError table: one row per trapped error.
db::TableDef appErrorTable();

// Opens the log database, creating the file with `tables` when it is missing and each table of
// `tables` that the file lacks.
db::Database openLogDatabase(const std::filesystem::path& file, const std::vector<db::TableDef>& tables);

}  // namespace modZizeVedi
