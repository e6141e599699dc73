#pragma once
// Excel 97-2003 workbooks (.xls) read through FreeXL, read-only. A workbook comes from outside:
// whatever it holds is read as data, and a file that is not a workbook, or one too damaged to
// read, is told apart from a workbook that lacks the sheet asked for.

#include <QString>
#include <filesystem>
#include <vector>

#include "platform/db/value.h"

namespace xls {

enum class ReadResult {
    Read,
    Unreadable,    // missing, or no permission to read it
    NotAWorkbook,  // not an Excel 97-2003 workbook, or damaged
    Protected,     // saved with a password
    NoSuchSheet,
};

// One sheet, row by row from its first row, each row as wide as the sheet's widest. A cell is
// Null when empty, a number (whole numbers as integers), or a text; a date cell is its
// "YYYY-MM-DD" text (with " HH:MM:SS" when it holds a time).
struct Sheet {
    ReadResult result = ReadResult::Read;
    std::vector<std::vector<db::Value>> rows;
};

// The sheet named `sheetName` (letter case ignored, as the spreadsheet programs compare names).
Sheet readSheet(const std::filesystem::path& file, const QString& sheetName);

}  // namespace xls
