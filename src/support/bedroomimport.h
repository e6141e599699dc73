#pragma once
// The spreadsheet import of bedroom counts and floor areas: sheet "Sheet1" of an Excel 97-2003
// workbook holds, below a heading row, one unit per row (project id, BIN, unit id, number of
// bedrooms, floor area in square feet), read by position. Each row that names a unit of the
// report file gives that unit its two values.
//
// The workbook comes from outside: its cells are data only, every value goes to the report file
// as a bound parameter, and the import runs in one transaction, so a value that cannot be stored
// leaves the report file as it was.

#include <QString>
#include <filesystem>
#include <vector>

#include "platform/db/database.h"
#include "platform/xlsreader.h"

namespace bedroomimport {

inline const QString kSheetName = QStringLiteral("Sheet1");

// One data row of the sheet; `sheetRow` is its row number as the spreadsheet shows it (the
// heading is row 1).
struct UnitRow {
    int sheetRow = 0;
    db::Value projectID, bin, unitID, bedrooms, squareFootage;
};

struct Sheet {
    xls::ReadResult result = xls::ReadResult::Read;
    std::vector<UnitRow> rows;
};

Sheet readSheet(const std::filesystem::path& workbook);

// Why a workbook could not be used, told with its name and the sheet's.
QString readProblem(xls::ReadResult result, const QString& workbookName);

struct Outcome {
    int updated = 0;
    // A refused import: the message naming the row and the value; nothing was changed.
    QString problem;
};

// Gives every unit named by a row (project id, BIN and unit id, compared as texts) the row's
// bedrooms and square footage; a row with an empty project id, or naming no unit, is passed over.
// When several units match a row only the first is changed. Empty cells store no value.
Outcome importUnits(db::Database& report, const std::vector<UnitRow>& rows);

}  // namespace bedroomimport
