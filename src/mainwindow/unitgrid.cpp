#include "mainwindow/unitgrid.h"

#include "common/global_filesaved.h"
#include "common/globals.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "platform/ui.h"

namespace unitgrid {

std::vector<GridColumn> columns()
{
    return {
        {"HUDMissingData", "HUD", 40, true, false, false},
        {"UnitID", "UnitID", 90, true, false, false},
        {"NumOfBedrooms", "# Beds", 55, true, false, false},
        {"SquareFootage", "Sq/Foot", 60, true, false, false},
        {"isVacant", "* Vacant", 60, true, true, true},
        {"UnitType", "Status", 50, false, false, false},
        {"", "TIC Status", 280, true, false, false},
    };
}

// ---- the query ----------------------------------------------------------------------------------

namespace {

// The EventDate range of a reporting year: [from, to). An unusable year gives a range that
// nothing falls in.
std::pair<QString, QString> yearRange(const QString& reportingYear)
{
    bool ok = false;
    const int year = reportingYear.trimmed().toInt(&ok);
    if (!ok || year < 1000 || year > 9998)
        return {QString(), QString()};
    return {QStringLiteral("%1-01-01").arg(year, 4, 10, QLatin1Char('0')),
            QStringLiteral("%1-01-01").arg(year + 1, 4, 10, QLatin1Char('0'))};
}

// The unit's deciding certification: the latest active one (EventDate, then EventNumber),
// restricted to the reporting year when `inYear`.
QString decidingEvent(bool inYear)
{
    return QStringLiteral(
               "(SELECT e.rowid FROM [UnitEvents] AS e WHERE e.[PropNumber] = u.[PropNumber] "
               "AND e.[BldgNumber] = u.[BldgNumber] AND e.[UnitID] = u.[UnitID] AND e.[IncAvgNotActive] = 0 %1"
               "ORDER BY e.[EventDate] DESC, e.[EventNumber] DESC LIMIT 1)")
        .arg(inYear ? QStringLiteral("AND e.[EventDate] >= ? AND e.[EventDate] < ? ") : QString());
}

}  // namespace

RecordSource unitQuery(const QString& where, const db::Params& params, const QString& orderBy,
                       const QString& reportingYear)
{
    const QString sql =
        QStringLiteral(
            "SELECT u.*, "
            "CASE WHEN cy.[UnitID] IS NULL THEN 0 ELSE -1 END AS [%1], cy.[UnitType] AS [%2], "
            "cy.[HI_Bond] AS [%3], cy.[HI_RHTF] AS [%4], cy.[OriginalSetAside] AS [%5], "
            "cy.[FederalIncomeDesignation] AS [%6], "
            "CASE WHEN la.[UnitID] IS NULL THEN 0 ELSE -1 END AS [%7], la.[UnitType] AS [%8] "
            "FROM [Units] AS u "
            "LEFT JOIN [UnitEvents] AS cy ON cy.rowid = %9 "
            "LEFT JOIN [UnitEvents] AS la ON la.rowid = %10 "
            "WHERE %11 ORDER BY %12")
            .arg(fYearFound, fYearUnitType, fYearHI_Bond, fYearHI_RHTF, fYearOriginalSetAside,
                 fYearFederalIncomeDesignation, fLastFound, fLastUnitType, decidingEvent(true))
            .arg(decidingEvent(false), where, orderBy);
    const auto [from, to] = yearRange(reportingYear);
    db::Params all{from, to};
    all.insert(all.end(), params.begin(), params.end());
    return {sql, all};
}

// ---- the look of a row --------------------------------------------------------------------------

Context Context::fromGlobals()
{
    return Context{gReportingYear, gVerifyHUD, gHawaiiBondRHTF, gCAMode, gState};
}

namespace {

const QString kNoTicsFor = QStringLiteral("No TICs Entered for ");
const QString kLowIncome = QStringLiteral("Current Status: Low Income");

// The status of a unit without a certification in the reporting year.
void statusWithoutYear(RowLoadedContext& row, const Context& context)
{
    if (row.value(fLastFound).toBool()) {
        const QString type = row.value(fLastUnitType).toString();
        if (type == QLatin1String("MKT")) {
            row.setText(colTicStatus, QStringLiteral("Current Status: Market"));
        } else if (type == QLatin1String("EMP")) {
            row.setText(colTicStatus, QStringLiteral("Current Status: Emloyee"));
        } else {
            row.setStyle(colTicStatus, gridstyle::Yellow);
            row.setText(colTicStatus, kNoTicsFor + context.reportingYear);
        }
        return;
    }
    row.setStyle(colTicStatus, gridstyle::Yellow);
    row.setText(colTicStatus, context.bondRHTF ? QStringLiteral("No TICs Entered for this Unit")
                                               : kNoTicsFor + context.reportingYear);
}

// The status from the unit's latest certification of the reporting year.
void statusOfYear(RowLoadedContext& row, const Context& context)
{
    const db::Value unitType = row.value(fYearUnitType);
    if (unitType.isNull())
        return;
    const QString type = unitType.toString();
    if (type == QLatin1String("LI")) {
        row.setText(colTicStatus, kLowIncome);
    } else if (type == QLatin1String("MKT")) {
        row.setText(colTicStatus, QStringLiteral("Current Status: Market"));
    } else if (type == QLatin1String("EMP")) {
        row.setText(colTicStatus, QStringLiteral("Current Status: Emloyee"));
    } else if (type.isEmpty()) {
        const bool hawaiiProgram = context.state == QLatin1String("HI") &&
                                   (row.value(fYearHI_Bond).toBool() || row.value(fYearHI_RHTF).toBool());
        if (!hawaiiProgram) {
            row.setText(colTicStatus, QStringLiteral("Current Status: Not Set"));
            row.setStyle(colTicStatus, context.caMode ? gridstyle::Yellow : gridstyle::Blue);
        }
    }
}

void markMissingSize(RowLoadedContext& row, bool bondRHTF)
{
    for (const int column : {int(colBeds), int(colSqFt)}) {
        if (!row.isEmpty(column))
            continue;
        if (bondRHTF) {
            row.setStyle(column, gridstyle::Yellow);
        } else {
            row.setText(colHUD, QStringLiteral("X"));
            row.setStyle(colHUD, gridstyle::Blue);
            row.setStyle(column, gridstyle::Blue);
        }
    }
}

}  // namespace

void formatUnitRow(RowLoadedContext& row, const Context& context)
{
    if (row.text(colHUD) == QLatin1String("X"))
        row.setStyle(colHUD, gridstyle::Blue);
    if (context.verifyHUD == QLatin1String("OFF")) {
        row.setStyle(colHUD, gridstyle::Yellow);
        row.setText(colHUD, QStringLiteral("OFF"));
    }
    for (const int column : {int(colBeds), int(colSqFt)}) {
        if (row.isEmpty(column))
            row.setStyle(column, gridstyle::Blue);
    }

    const bool yearFound = row.value(fYearFound).toBool();
    if (yearFound)
        statusOfYear(row, context);
    else
        statusWithoutYear(row, context);

    if (!row.text(colTicStatus).contains(kNoTicsFor) && row.columnValue(colVacant).toBool()) {
        row.setStyle(colTicStatus, gridstyle::None);
        row.setText(colTicStatus, QStringLiteral("Unit Vacant for effective HUD year"));
    }
    if (context.bondRHTF) {
        row.setText(colHUD, QString());
        for (int column = 0; column < columnCount; ++column)
            row.setStyle(column, gridstyle::Blank);
    }
    markMissingSize(row, context.bondRHTF);

    if (yearFound && row.value(fYearOriginalSetAside).toString() == QLatin1String("Average Income") &&
        row.value(fYearFederalIncomeDesignation).isNull() && row.text(colTicStatus) == kLowIncome) {
        row.setText(colTicStatus, kLowIncome + QStringLiteral(" (Missing Average Income)"));
        row.setStyle(colTicStatus, gridstyle::Yellow);
    }
    if (row.text(colHUD) == QLatin1String("X"))
        row.setStyle(colHUD, gridstyle::Blue);
}

RecordTableModel::RowLoaded rowLoadedHandler()
{
    return [](RowLoadedContext& row) { formatUnitRow(row, Context::fromGlobals()); };
}

// ---- actions ------------------------------------------------------------------------------------

QString vacancyQuestion(const QString& unitID, bool vacant)
{
    return QStringLiteral("Do you want to set Unit '%1' as %2 on December 31st of the Effective Date Year?")
        .arg(unitID, vacant ? QStringLiteral("VACANT") : QStringLiteral("OCCUPIED"));
}

void writeVacancy(db::Database& db, const UnitRef& unit, bool vacant)
{
    const int changed = db.execute(
        "UPDATE [Units] SET [isVacant] = ? WHERE [PropNumber] = ? AND [BldgNumber] = ? AND [UnitID] = ?",
        {vacant, unit.propNumber, unit.bldgNumber, unit.unitID});
    // The row went away under the grid (another window deleted it): say so rather than report a save.
    if (changed == 0)
        throw AppError(err::RecordDeleted);
}

VacancyOutcome applyVacancyTick(const UnitRef& unit, const db::Value& newValue)
{
    if (newValue.isNull())
        return VacancyOutcome::NoQuestion;
    const bool vacant = newValue.toBool();
    if (ui::msgBox(vacancyQuestion(unit.unitID, vacant), ui::vbYesNo | ui::vbQuestion, kVerifyActionTitle) != ui::vbYes)
        return VacancyOutcome::Declined;
    db::Database reportFile = db::Database::open(paths::toPath(gDBFullPath));
    writeVacancy(reportFile, unit, vacant);
    gUpdateFileSavedDate();
    return VacancyOutcome::Saved;
}

bool keyAllowed(int keyAscii)
{
    return keyAscii == 8 || (keyAscii >= '0' && keyAscii <= '9');
}

}  // namespace unitgrid
