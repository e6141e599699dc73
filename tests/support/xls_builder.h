#pragma once
// Excel 97-2003 workbooks (.xls) made byte for byte in a test: BIFF8 records in a compound file,
// the format that spreadsheet programs save as "Excel 97-2003". No library on the machine writes
// it (FreeXL only reads), so this writes the few records a reader needs: the sheets, their shared
// strings, and text and number cells.
//
//     XlsWorkbook book;
//     book.addSheet("Sheet1", {{"ProjectID", "BIN", "UnitID"}, {"CA-2010-140", "CA1000001", 101.0}});
//     book.write(folder / "units.xls");

#include <QByteArray>
#include <QString>
#include <filesystem>
#include <variant>
#include <vector>

class XlsWorkbook {
public:
    // An empty cell, a text or a number.
    using Cell = std::variant<std::monostate, QString, double>;
    using Row = std::vector<Cell>;

    XlsWorkbook& addSheet(const QString& name, std::vector<Row> rows);

    QByteArray bytes() const;
    void write(const std::filesystem::path& file) const;

private:
    struct Sheet {
        QString name;
        std::vector<Row> rows;
    };
    std::vector<Sheet> sheets_;
};
