/*
 * Builds the home page's unit grid: its column list, the Units query, the row-loaded handler, and
 * the vacancy tick. The handler takes the current Context, runs one newest-first UnitEvents query
 * per shown row to find the deciding certifications, and passes both to formatUnitRow.
 * formatUnitRow sets texts and named styles in a fixed order, and later steps overwrite earlier
 * ones. The vacancy tick asks the user, writes isVacant to gDBFullPath and stamps the saved date.
 */
#include "mainwindow/unitgrid.h"

#include "common/global_filesaved.h"
#include "common/globals.h"
#include "platform/db/database.h"
#include "platform/db/statement.h"
#include "platform/paths.h"
#include "platform/ui.h"

namespace unitgrid {

// The entries follow the Column enum order, since formatUnitRow addresses cells by those indexes.
// The last entry has no field name, so its cell gets text only from formatUnitRow.
std::vector<GridColumn> columns() {
    return {
        {"HUDMissingData", "HUD", 40, true, false, false},   {"UnitID", "UnitID", 90, true, false, false},
        {"NumOfBedrooms", "# Beds", 55, true, false, false}, {"SquareFootage", "Sq/Foot", 60, true, false, false},
        {"isVacant", "* Vacant", 60, true, true, true},      {"UnitType", "Status", 50, false, false, false},
        {"", "TIC Status", 280, true, false, false},
    };
}

// ---- the query ----------------------------------------------------------------------------------

RecordSource unitQuery(const QString& where, const db::Params& params, const QString& orderBy) {
    // where and orderBy are pasted into the SQL text and only params are bound, so both must be
    // SQL written by the program. The two-argument arg fills %1 and %2 in one pass, so a %2 inside
    // where stays as it is.
    return {QStringLiteral("SELECT u.* FROM [Units] AS u WHERE %1 ORDER BY %2").arg(where, orderBy), params};
}

namespace {

// The EventDate range of a reporting year: [from, to). An unusable year gives a range that
// nothing falls in.
std::pair<QString, QString> yearRange(const QString& reportingYear) {
    bool ok = false;
    const int year = reportingYear.trimmed().toInt(&ok);
    // Years from 1000 to 9998 keep both bounds four digits wide: 9998 gives 9998-01-01 to
    // 9999-01-01. The empty pair makes decidingCertifications match no date.
    if (!ok || year < 1000 || year > 9998) return {QString(), QString()};
    return {QStringLiteral("%1-01-01").arg(year, 4, 10, QLatin1Char('0')),
            QStringLiteral("%1-01-01").arg(year + 1, 4, 10, QLatin1Char('0'))};
}

}  // namespace

DecidingCertifications decidingCertifications(db::Database& db, int propNumber, const QString& bldgNumber,
                                              const QString& unitID, const QString& reportingYear) {
    // A unit has a handful of certifications: one query, newest first, serves both answers.
    db::Statement events(db.connection(),
                         QStringLiteral("SELECT [EventDate], [UnitType], [HI_Bond], [HI_RHTF], [OriginalSetAside], "
                                        "[FederalIncomeDesignation] FROM [UnitEvents] WHERE [PropNumber] = ? "
                                        "AND [BldgNumber] = ? AND [UnitID] = ? AND [IncAvgNotActive] = 0 "
                                        "ORDER BY [EventDate] DESC, [EventNumber] DESC"));
    events.bind({propNumber, bldgNumber, unitID});
    const auto [from, to] = yearRange(reportingYear);
    DecidingCertifications found;
    // Rows arrive newest first, so latest is always taken from the first row. The loop stops at
    // the first row inside the reporting year, which is that year's latest, and older rows are
    // never read.
    while (events.step() && !found.ofYear) {
        const Certification certification{events.column(1), events.column(2).toBool(), events.column(3).toBool(),
                                          events.column(4).toString(), events.column(5)};
        if (!found.latest) found.latest = certification;
        const QString date = events.column(0).toString();
        // Dates compare as text, so for reporting year 2024 a date counts when it sorts at or
        // after 2024-01-01 and before 2025-01-01. With an unusable year, from is empty and nothing
        // counts.
        if (!from.isEmpty() && date >= from && date < to) found.ofYear = certification;
    }
    return found;
}

// ---- the look of a row --------------------------------------------------------------------------

Context Context::fromGlobals() { return Context{gReportingYear, gVerifyHUD, gHawaiiBondRHTF, gCAMode, gState}; }

namespace {

// kNoTicsFor ends in a space and is also the test in the vacancy override. That way both
// no-certification texts, the year one and "this Unit", survive on a vacant unit.
const QString kNoTicsFor = QStringLiteral("No TICs Entered for ");
const QString kLowIncome = QStringLiteral("Current Status: Low Income");

// The status of a unit without a certification in the reporting year.
void statusWithoutYear(RowLoadedContext& row, const Context& context, const std::optional<Certification>& latest) {
    if (latest) {
        const QString type = latest->unitType.toString();
        if (type == QLatin1String("MKT")) {
            row.setText(colTicStatus, QStringLiteral("Current Status: Market"));
        } else if (type == QLatin1String("EMP")) {
            row.setText(colTicStatus, QStringLiteral("Current Status: Emloyee"));
        } else {
            // Any other latest type, LI included, means no certification for this year, which is
            // flagged yellow.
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
void statusOfYear(RowLoadedContext& row, const Context& context, const Certification& ofYear) {
    // A NULL type leaves the status cell's text and style untouched.
    if (ofYear.unitType.isNull()) return;
    const QString type = ofYear.unitType.toString();
    if (type == QLatin1String("LI")) {
        row.setText(colTicStatus, kLowIncome);
    } else if (type == QLatin1String("MKT")) {
        row.setText(colTicStatus, QStringLiteral("Current Status: Market"));
    } else if (type == QLatin1String("EMP")) {
        row.setText(colTicStatus, QStringLiteral("Current Status: Emloyee"));
    } else if (type.isEmpty()) {
        // An empty type on a Hawaii unit with the bond or RHTF flag shows nothing. Any other empty
        // type reads Not Set, yellow in CA mode and blue otherwise. Types outside these four leave
        // the cell as it is.
        const bool hawaiiProgram = context.state == QLatin1String("HI") && (ofYear.hiBond || ofYear.hiRHTF);
        if (!hawaiiProgram) {
            row.setText(colTicStatus, QStringLiteral("Current Status: Not Set"));
            row.setStyle(colTicStatus, context.caMode ? gridstyle::Yellow : gridstyle::Blue);
        }
    }
}

void markMissingSize(RowLoadedContext& row, bool bondRHTF) {
    // Either missing size puts X in the HUD column. On bond/RHTF properties only the empty cell
    // itself turns yellow.
    for (const int column : {int(colBeds), int(colSqFt)}) {
        if (!row.isEmpty(column)) continue;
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

void formatUnitRow(RowLoadedContext& row, const Context& context, const DecidingCertifications& certifications) {
    if (row.text(colHUD) == QLatin1String("X")) row.setStyle(colHUD, gridstyle::Blue);
    if (context.verifyHUD == QLatin1String("OFF")) {
        row.setStyle(colHUD, gridstyle::Yellow);
        row.setText(colHUD, QStringLiteral("OFF"));
    }
    for (const int column : {int(colBeds), int(colSqFt)}) {
        if (row.isEmpty(column)) row.setStyle(column, gridstyle::Blue);
    }

    const std::optional<Certification>& ofYear = certifications.ofYear;
    if (ofYear)
        statusOfYear(row, context, *ofYear);
    else
        statusWithoutYear(row, context, certifications.latest);

    // A vacant unit replaces any status except the no-certification texts, and drops the status
    // style.
    if (!row.text(colTicStatus).contains(kNoTicsFor) && row.columnValue(colVacant).toBool()) {
        row.setStyle(colTicStatus, gridstyle::None);
        row.setText(colTicStatus, QStringLiteral("Unit Vacant for effective HUD year"));
    }
    if (context.bondRHTF) {
        row.setText(colHUD, QString());
        // Blanking every column wipes all styles set so far, the status warnings included.
        for (int column = 0; column < columnCount; ++column) row.setStyle(column, gridstyle::Blank);
    }
    // Runs after the blanking, so missing sizes still show on bond/RHTF properties.
    markMissingSize(row, context.bondRHTF);

    // The equality test means the note appears only while the status still reads exactly Current
    // Status: Low Income, so a vacant unit never gets it.
    if (ofYear && ofYear->originalSetAside == QLatin1String("Average Income") &&
        ofYear->federalIncomeDesignation.isNull() && row.text(colTicStatus) == kLowIncome) {
        row.setText(colTicStatus, kLowIncome + QStringLiteral(" (Missing Average Income)"));
        row.setStyle(colTicStatus, gridstyle::Yellow);
    }
    if (row.text(colHUD) == QLatin1String("X")) row.setStyle(colHUD, gridstyle::Blue);
}

RecordTableModel::RowLoaded rowLoadedHandler(DataControl& units, std::function<Context()> context) {
    // units is captured by reference, so the data control must outlive the handler. context is
    // called once per row, so changed program-wide values show on the next rows formatted.
    return [&units, context = std::move(context)](RowLoadedContext& row) {
        const Context now = context();
        const DecidingCertifications certifications =
            decidingCertifications(units.database(), row.value(QStringLiteral("PropNumber")).toInt(),
                                   row.value(QStringLiteral("BldgNumber")).toString(),
                                   row.value(QStringLiteral("UnitID")).toString(), now.reportingYear);
        formatUnitRow(row, now, certifications);
    };
}

// ---- actions ------------------------------------------------------------------------------------

QString vacancyQuestion(const QString& unitID, bool vacant) {
    return QStringLiteral("Do you want to set Unit '%1' as %2 on December 31st of the Effective Date Year?")
        .arg(unitID, vacant ? QStringLiteral("VACANT") : QStringLiteral("OCCUPIED"));
}

void writeVacancy(db::Database& db, const UnitRef& unit, bool vacant) {
    const int changed =
        db.execute("UPDATE [Units] SET [isVacant] = ? WHERE [PropNumber] = ? AND [BldgNumber] = ? AND [UnitID] = ?",
                   {vacant, unit.propNumber, unit.bldgNumber, unit.unitID});
    // The row went away under the grid (another window deleted it): say so rather than report a save.
    if (changed == 0) throw AppError(err::RecordDeleted);
}

VacancyOutcome applyVacancyTick(const UnitRef& unit, const db::Value& newValue) {
    if (newValue.isNull()) return VacancyOutcome::NoQuestion;
    const bool vacant = newValue.toBool();
    // Any answer but Yes counts as declined, and nothing is opened or written.
    if (ui::msgBox(vacancyQuestion(unit.unitID, vacant), ui::vbYesNo | ui::vbQuestion, kVerifyActionTitle) != ui::vbYes)
        return VacancyOutcome::Declined;
    db::Database reportFile = db::Database::open(paths::toPath(gDBFullPath));
    writeVacancy(reportFile, unit, vacant);
    // Reached only when writeVacancy did not throw, so a vanished row leaves FileSavedDate
    // unstamped.
    gUpdateFileSavedDate();
    return VacancyOutcome::Saved;
}

// The digits are character codes 48 to 57. Enter (13), letters and every other code return false.
bool keyAllowed(int keyAscii) { return keyAscii == 8 || (keyAscii >= '0' && keyAscii <= '9'); }

}  // namespace unitgrid
