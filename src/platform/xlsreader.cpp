/*
 * Reads one worksheet of a legacy Excel workbook through the FreeXL C library into rows of
 * db::Value. readSheet checks, in turn, that the file can be opened, that FreeXL accepts it, that
 * it is not password-protected and that the named sheet exists, and sets a distinct ReadResult for
 * each failure. Only then does readRows walk every cell within the sheet's dimensions. XlsHandle
 * owns the FreeXL handle, so every early return closes it.
 */
#include "platform/xlsreader.h"

#include <freexl.h>

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// Closes the workbook on every way out; FreeXL wants its handle closed even after a failed open.
class XlsHandle {
public:
    XlsHandle() = default;
    ~XlsHandle() {
        if (handle_ != nullptr) {
            freexl_close(handle_);
        }
    }
    XlsHandle(const XlsHandle&) = delete;
    XlsHandle& operator=(const XlsHandle&) = delete;
    // freexl_open writes the new handle through this pointer, and the destructor closes whatever
    // it leaves there.
    const void** out() { return &handle_; }
    const void* get() const { return handle_; }

private:
    const void* handle_ = nullptr;
};

bool readableFile(const std::filesystem::path& file) {
    // Opening with fopen first separates a file that cannot be read at all (Unreadable) from one
    // that FreeXL rejects (NotAWorkbook).
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (f == nullptr) {
        return false;
    }
    std::fclose(f);
    return true;
}

db::Value numberValue(double number) {
    // Whole finite doubles below 9.0e15 in magnitude become integers: 3.0 gives 3, while 2.5, 1e16
    // and NaN stay doubles.
    if (std::isfinite(number) && std::floor(number) == number && std::fabs(number) < 9.0e15) {
        return db::Value(static_cast<long long>(number));
    }
    return db::Value(number);
}

db::Value cellValue(const FreeXL_CellValue& cell) {
    switch (cell.type) {
        case FREEXL_CELL_INT:
            return db::Value(static_cast<long long>(cell.value.int_value));
        case FREEXL_CELL_DOUBLE:
            return numberValue(cell.value.double_value);
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        // Dates and times come from FreeXL as text and are kept as strings; a null text pointer
        // gives an empty value.
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
            return cell.value.text_value == nullptr ? db::Value() : db::Value(QString::fromUtf8(cell.value.text_value));
        // Empty cells, and any type not listed above, read as an empty value.
        default:
            return {};
    }
}

// The index of the sheet, or -1.
int findSheet(const void* handle, const QString& sheetName) {
    unsigned int count = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) {
        return -1;
    }
    // Sheet names are compared without regard to case, and the first match wins. Indexes stop at
    // the largest unsigned short, the index type that the worksheet calls take.
    for (unsigned int i = 0; i < count && i <= std::numeric_limits<unsigned short>::max(); ++i) {
        const char* name = nullptr;
        if (freexl_get_worksheet_name(handle, static_cast<unsigned short>(i), &name) == FREEXL_OK && name != nullptr &&
            QString::fromUtf8(name).compare(sheetName, Qt::CaseInsensitive) == 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool readRows(const void* handle, xls::Sheet& sheet) {
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK) {
        return false;
    }
    sheet.rows.reserve(rows);
    // Every cell inside the sheet's dimensions is read, empty or not, so each row holds exactly
    // `columns` values. A single failed cell read abandons the whole sheet.
    for (unsigned int r = 0; r < rows; ++r) {
        std::vector<db::Value> row(columns);
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue cell;
            if (freexl_get_cell_value(handle, r, c, &cell) != FREEXL_OK) {
                return false;
            }
            row[c] = cellValue(cell);
        }
        sheet.rows.push_back(std::move(row));
    }
    return true;
}

}  // namespace

namespace xls {

Sheet readSheet(const std::filesystem::path& file, const QString& sheetName) {
    Sheet sheet;
    if (!readableFile(file)) {
        sheet.result = ReadResult::Unreadable;
        return sheet;
    }
    XlsHandle handle;
    if (freexl_open(file.c_str(), handle.out()) != FREEXL_OK) {
        sheet.result = ReadResult::NotAWorkbook;
        return sheet;
    }
    unsigned int password = 0;
    if (freexl_get_info(handle.get(), FREEXL_BIFF_PASSWORD, &password) == FREEXL_OK &&
        password == FREEXL_BIFF_OBFUSCATED) {
        sheet.result = ReadResult::Protected;
        return sheet;
    }
    const int index = findSheet(handle.get(), sheetName);
    if (index < 0) {
        sheet.result = ReadResult::NoSuchSheet;
        return sheet;
    }
    if (freexl_select_active_worksheet(handle.get(), static_cast<unsigned short>(index)) != FREEXL_OK ||
        !readRows(handle.get(), sheet)) {
        // A failed sheet selection or cell read drops the rows read so far, so a caller never gets
        // part of a sheet.
        sheet.rows.clear();
        sheet.result = ReadResult::NotAWorkbook;
    }
    return sheet;
}

}  // namespace xls
