#pragma once
// The home page's unit grid: its columns, the named cell styles of the three home-page grids,
// the query that fills it, the look of each unit row and the vacancy tick.
//
// The unit rows come from one query per fill: each unit carries the fields of its certification
// that decides the status column (the latest active one dated in the reporting year, and the
// latest active one of any year), so formatting a row reads only its record.

#include "platform/recordtablemodel.h"

#include <QString>
#include <vector>

// Named cell styles of the home-page grids and their background colours (0xAARRGGBB).
// "HighLight" is the system's highlight colour, which the window takes from its palette.
namespace gridstyle {
inline const QString HighLight = QStringLiteral("HighLight");
inline const QString Blue = QStringLiteral("Blue");            // data that HUD requests is missing
inline const QString Yellow = QStringLiteral("Yellow");        // required data or certification missing; a warning
inline const QString HotYellow = QStringLiteral("HotYellow");  // property grid only
inline const QString Blank = QStringLiteral("Blank");          // neutral look of bond / trust-fund properties
inline const QString Red = QStringLiteral("Red");              // property grid only
inline const QString None;                                      // clears a cell's style

inline constexpr RecordTableModel::Rgb BlueRgb = 0xFFC0FFFF;
inline constexpr RecordTableModel::Rgb YellowRgb = 0xFFFFFFC0;
inline constexpr RecordTableModel::Rgb HotYellowRgb = 0xFFFFFF00;
inline constexpr RecordTableModel::Rgb BlankRgb = 0xFFFFFFFF;
inline constexpr RecordTableModel::Rgb RedRgb = 0xFFFFC0C0;
}  // namespace gridstyle

namespace unitgrid {

// Columns of grdUnits, by index.
enum Column : int {
    colHUD = 0,      // HUDMissingData
    colUnitID = 1,   // UnitID
    colBeds = 2,     // NumOfBedrooms
    colSqFt = 3,     // SquareFootage
    colVacant = 4,   // isVacant, a check box the user may tick
    colStatus = 5,   // UnitType, hidden
    colTicStatus = 6,  // unbound: the certification status of the reporting year
    columnCount = 7
};

// The unit grid's columns as designed ("* Vacant" shown, status captioned "TIC Status"); start-up
// hides column 4 and captions column 6 "TIC Current Status".
std::vector<GridColumn> columns();

// Fields the unit query adds to each Units row: the deciding certifications.
inline const QString fYearFound = QStringLiteral("TicYearFound");  // -1 when the unit has one in the year
inline const QString fYearUnitType = QStringLiteral("TicYearUnitType");
inline const QString fYearHI_Bond = QStringLiteral("TicYearHI_Bond");
inline const QString fYearHI_RHTF = QStringLiteral("TicYearHI_RHTF");
inline const QString fYearOriginalSetAside = QStringLiteral("TicYearOriginalSetAside");
inline const QString fYearFederalIncomeDesignation = QStringLiteral("TicYearFederalIncomeDesignation");
inline const QString fLastFound = QStringLiteral("TicLastFound");  // -1 when the unit has any active one
inline const QString fLastUnitType = QStringLiteral("TicLastUnitType");

// The unit grid's query: Units rows matching `where` (SQL on the Units table under the alias u),
// ordered by `orderBy` (on u); `params` are the values of the ?s of `where`, then of `orderBy`.
// Each row carries the fields above for the
// reporting year `reportingYear` ("2024"). A certification counts for the year when its
// EventDate falls in it; of several, the latest EventDate, then the highest EventNumber, decides.
// Certifications set aside by income averaging (IncAvgNotActive) never count.
RecordSource unitQuery(const QString& where, const db::Params& params, const QString& orderBy,
                       const QString& reportingYear);

// The program state a unit row's look depends on.
struct Context {
    QString reportingYear;  // gReportingYear
    QString verifyHUD;      // gVerifyHUD: "ON" / "OFF"
    bool bondRHTF = false;  // the current property's HI_BOND_RHTF (gHawaiiBondRHTF)
    bool caMode = false;    // gCAMode
    QString state;          // gState

    // The program-wide values; bondRHTF from gHawaiiBondRHTF.
    static Context fromGlobals();
};

// The unit grid's row-loaded handler: the texts and styles of one unit row, from its record.
void formatUnitRow(RowLoadedContext& row, const Context& context);

// A row-loaded handler that formats with the program-wide values at the time each row loads.
RecordTableModel::RowLoaded rowLoadedHandler();

// ---- actions ----------------------------------------------------------------------------------

inline const QString kVerifyActionTitle = QStringLiteral("Verify Action");
// The question for a tick (`vacant` true) or an untick.
QString vacancyQuestion(const QString& unitID, bool vacant);

struct UnitRef {
    int propNumber = 0;
    QString bldgNumber;
    QString unitID;
};

enum class VacancyOutcome {
    Saved,       // confirmed: isVacant written and the property's FileSavedDate stamped
    Declined,    // the user said No: nothing written; the caller sets the cell back
    NoQuestion,  // the cell holds neither true nor false: nothing asked, nothing written
};
// The vacancy tick of one unit: asks under "Verify Action" and, on Yes, writes the unit's
// isVacant in the open report file (gDBFullPath) and stamps FileSavedDate (gUpdateFileSavedDate).
VacancyOutcome applyVacancyTick(const UnitRef& unit, const db::Value& newValue);
// Writes isVacant of one unit (no question); AppError from the database.
void writeVacancy(db::Database& db, const UnitRef& unit, bool vacant);

// The unit grid's key filter: Backspace (8) and the digits pass, every other character is dropped.
bool keyAllowed(int keyAscii);

}  // namespace unitgrid
