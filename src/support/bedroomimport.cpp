/*
 * Turns the rows of one spreadsheet sheet into bedroom counts and square footages stored on
 * matching units of a report database. readSheet makes one UnitRow per row below the heading and
 * keeps the read result, which readProblem turns into a message. importUnits walks the rows inside
 * one transaction: each row's two values pass through wholeNumber, the unit is found by three
 * texts, and only its first match is updated. A refused value returns before the commit.
 */
#include "support/bedroomimport.h"

#include <cmath>
#include <limits>
#include <optional>

namespace bedroomimport {

namespace {

// A row shorter than the column reads as a null value rather than indexing past its end.
db::Value cellAt(const std::vector<db::Value>& cells, std::size_t column) {
    return column < cells.size() ? cells[column] : db::Value();
}

// A whole number for a Long field, as the spreadsheet holds it: a number (rounded half to even,
// as the database engine rounds a fraction it stores as Long) or a text of one. Empty cells and
// texts are no value; nullopt when it is none.
std::optional<db::Value> wholeNumber(const db::Value& cell) {
    double number = 0;
    switch (cell.type()) {
        case db::Value::Type::Null:
            return db::Value();
        case db::Value::Type::Integer:
            number = static_cast<double>(cell.toLongLong());
            break;
        case db::Value::Type::Real:
            number = cell.toDouble();
            break;
        case db::Value::Type::Text: {
            const QString text = cell.toString().trimmed();
            if (text.isEmpty()) {
                return db::Value();
            }
            bool ok = false;
            // The text is trimmed first, so " 3 " and "3.0" both give 3; "three" fails and refuses
            // the import.
            number = text.toDouble(&ok);
            if (!ok) {
                return std::nullopt;
            }
            break;
        }
    }
    // nearbyint follows the current rounding mode, whose default rounds halves to even: 2.5 gives
    // 2, 3.5 gives 4, 2.4 gives 2.
    const double rounded = std::nearbyint(number);
    // The limits are those of int although a long long is stored: 3000000000 is refused, as is an
    // infinite or NaN number.
    if (!std::isfinite(rounded) || rounded < std::numeric_limits<int>::min() ||
        rounded > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return db::Value(static_cast<long long>(rounded));
}

// One arg call fills %2 and %3 together, so a '%' in the cell text is not taken as a placeholder.
QString refusal(const UnitRow& row, const QString& what, const db::Value& value) {
    return QStringLiteral("Row %1 of the sheet holds '%2' as the %3, which is not a whole number.")
               .arg(row.sheetRow)
               .arg(value.toString(), what) +
           QStringLiteral("\r\n\r\nNo unit was changed. Correct the spreadsheet and import it again.");
}

}  // namespace

Sheet readSheet(const std::filesystem::path& workbook) {
    xls::Sheet sheet = xls::readSheet(workbook, kSheetName);
    Sheet units;
    units.result = sheet.result;
    // Index 0 is the heading; index r is sheet row r + 1, so rows[1] is row 2.
    for (std::size_t r = 1; r < sheet.rows.size(); ++r) {
        const std::vector<db::Value>& cells = sheet.rows[r];
        units.rows.push_back({static_cast<int>(r) + 1, cellAt(cells, 0), cellAt(cells, 1), cellAt(cells, 2),
                              cellAt(cells, 3), cellAt(cells, 4)});
    }
    return units;
}

QString readProblem(xls::ReadResult result, const QString& workbookName) {
    const QString quoted = QStringLiteral("'") + workbookName + QStringLiteral("'");
    switch (result) {
        case xls::ReadResult::Read:
            return {};
        case xls::ReadResult::Unreadable:
            return QStringLiteral("The file ") + quoted + QStringLiteral(" could not be read.");
        case xls::ReadResult::NotAWorkbook:
            return QStringLiteral("The file ") + quoted +
                   QStringLiteral(" is not an Excel 97-2003 workbook (.xls), or it is damaged.");
        case xls::ReadResult::Protected:
            return QStringLiteral("The workbook ") + quoted +
                   QStringLiteral(" is protected by a password. Save it without a password and try again.");
        case xls::ReadResult::NoSuchSheet:
            return QStringLiteral("The workbook ") + quoted + QStringLiteral(" has no sheet named '") + kSheetName +
                   QStringLiteral("'.");
    }
    return {};
}

Outcome importUnits(db::Database& report, const std::vector<UnitRow>& rows) {
    Outcome outcome;
    db::Transaction job(report);
    for (const UnitRow& row : rows) {
        if (row.projectID.toString().isEmpty()) {
            continue;
        }
        // Values are checked before the unit lookup, so a bad value refuses the import even on a
        // row that names no unit.
        const std::optional<db::Value> bedrooms = wholeNumber(row.bedrooms);
        if (!bedrooms) {
            return {0, refusal(row, QStringLiteral("Number of Bedrooms"), row.bedrooms)};
        }
        const std::optional<db::Value> squareFootage = wholeNumber(row.squareFootage);
        if (!squareFootage) {
            return {0, refusal(row, QStringLiteral("Square Footage"), row.squareFootage)};
        }
        // All three keys are bound as texts; the first rowid found stands for the unit, so any
        // duplicates beyond it stay unchanged.
        const db::Value first = report.scalar(
            QStringLiteral("SELECT rowid FROM [Units] WHERE [ProjectID] = ? AND [BldgNumber] = ? AND [UnitID] = ?"),
            {row.projectID.toString(), row.bin.toString(), row.unitID.toString()});
        if (first.isNull()) {
            continue;
        }
        report.execute(QStringLiteral("UPDATE [Units] SET [NumOfBedrooms] = ?, [SquareFootage] = ? WHERE rowid = ?"),
                       {*bedrooms, *squareFootage, first});
        ++outcome.updated;
    }
    // Reached only when every row passed; an earlier return leaves the transaction uncommitted.
    job.commit();
    return outcome;
}

}  // namespace bedroomimport
