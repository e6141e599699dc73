#pragma once
// The home page's unit grid: its columns, the named cell styles of the three home-page grids,
// the query that fills it, the look of each unit row and the vacancy tick.
//
// The fill reads the Units rows alone. The status column depends on each unit's deciding
// certifications (the latest active one dated in the reporting year, and the latest active one of
// any year), which a row looks up when it is formatted: only the rows on screen ask, so a
// building of ten thousand units fills as fast as its Units rows can be read.

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "platform/recordtablemodel.h"

// Named cell styles of the home-page grids and their background colours (0xAARRGGBB).
// "HighLight" is the system's highlight colour, which the window takes from its palette.
namespace gridstyle {
inline const QString HighLight = QStringLiteral("HighLight");
inline const QString Blue = QStringLiteral("Blue");            // data that HUD requests is missing
inline const QString Yellow = QStringLiteral("Yellow");        // required data or certification missing; a warning
inline const QString HotYellow = QStringLiteral("HotYellow");  // property grid only
inline const QString Blank = QStringLiteral("Blank");          // neutral look of bond / trust-fund properties
inline const QString Red = QStringLiteral("Red");              // property grid only
inline const QString None;                                     // clears a cell's style

inline constexpr RecordTableModel::Rgb BlueRgb = 0xFFC0FFFF;
inline constexpr RecordTableModel::Rgb YellowRgb = 0xFFFFFFC0;
inline constexpr RecordTableModel::Rgb HotYellowRgb = 0xFFFFFF00;
inline constexpr RecordTableModel::Rgb BlankRgb = 0xFFFFFFFF;
inline constexpr RecordTableModel::Rgb RedRgb = 0xFFFFC0C0;
}  // namespace gridstyle

namespace unitgrid {

// Columns of grdUnits, by index.
enum Column : int {
    colHUD = 0,        // HUDMissingData
    colUnitID = 1,     // UnitID
    colBeds = 2,       // NumOfBedrooms
    colSqFt = 3,       // SquareFootage
    colVacant = 4,     // isVacant, a check box the user may tick
    colStatus = 5,     // UnitType, hidden
    colTicStatus = 6,  // unbound: the certification status of the reporting year
    columnCount = 7
};

// The unit grid's columns as designed ("* Vacant" shown, status captioned "TIC Status"); start-up
// hides column 4 and captions column 6 "TIC Current Status".
std::vector<GridColumn> columns();

// The unit grid's query: Units rows (under the alias u) matching `where`, ordered by `orderBy`;
// `params` are the values of the ?s of `where`, then of `orderBy`.
RecordSource unitQuery(const QString& where, const db::Params& params, const QString& orderBy);

// What a unit's status reads of one certification.
struct Certification {
    db::Value unitType;
    bool hiBond = false;
    bool hiRHTF = false;
    QString originalSetAside;
    db::Value federalIncomeDesignation;
};
// The certifications that decide a unit's status. Of several, the latest EventDate, then the
// highest EventNumber, decides; certifications set aside by income averaging (IncAvgNotActive)
// never count. A certification counts for the reporting year ("2024") when its EventDate falls
// in it; a year that is not a usable year matches none.
struct DecidingCertifications {
    std::optional<Certification> ofYear;  // the latest in the reporting year
    std::optional<Certification> latest;  // the latest of any year
};
DecidingCertifications decidingCertifications(db::Database& db, int propNumber, const QString& bldgNumber,
                                              const QString& unitID, const QString& reportingYear);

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

// The unit grid's row-loaded handler: the texts and styles of one unit row, from its record and
// its deciding certifications.
void formatUnitRow(RowLoadedContext& row, const Context& context, const DecidingCertifications& certifications);

// The row-loaded handler of a grid over `units`: each row looks up its deciding certifications in
// the data control's file and is formatted with `context()` as it stands when the row is formatted
// (the program-wide values unless given).
RecordTableModel::RowLoaded rowLoadedHandler(DataControl& units,
                                             std::function<Context()> context = &Context::fromGlobals);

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
