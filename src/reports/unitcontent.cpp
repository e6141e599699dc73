// The unit certifications report of one property: each building's units with their certifications.
#include <QStringList>

#include "reports/reportcontents.h"
#include "reports/reporttexts.h"

namespace reportcontent {

namespace {

using reportengine::Align;
using reportengine::Content;
using reporttext::textOf;

// Twelve columns: three for the unit, then the nine certification values in the order unitRows
// appends them.
std::vector<reportengine::Column> certificationColumns() {
    // Each caption's longest word fits its column on a landscape page.
    return {{QStringLiteral("Unit"), 1},
            {QStringLiteral("Bedrooms"), 2, Align::Right},
            {QStringLiteral("Vacant"), 2, Align::Center},
            {QStringLiteral("Certification"), 2},
            {QStringLiteral("Date"), 2},
            {QStringLiteral("Head of household"), 4},
            {QStringLiteral("Occupants"), 2, Align::Right},
            {QStringLiteral("Annual income"), 2, Align::Right},
            {QStringLiteral("Tenant rent"), 2, Align::Right},
            {QStringLiteral("Utility allowance"), 2, Align::Right},
            {QStringLiteral("Gross rent"), 2, Align::Right},
            {QStringLiteral("Active"), 1, Align::Center}};
}

// The unit's certifications, newest first; the unit's own columns on its first line only, and one
// line for a unit without certifications.
void unitRows(db::Database& reportFile, const db::Recordset& unit, std::vector<QStringList>& rows) {
    // The unit is matched on all three keys; certifications on the same date show the higher
    // EventNumber first.
    db::Recordset c = reportFile.openRecordset(
        QStringLiteral("SELECT * FROM [UnitEvents] WHERE [PropNumber] = ? AND [BldgNumber] = ? AND [UnitID] = ? "
                       "ORDER BY [EventDate] DESC, [EventNumber] DESC"),
        {unit.field(QStringLiteral("PropNumber")), unit.field(QStringLiteral("BldgNumber")),
         unit.field(QStringLiteral("UnitID"))});
    // A vacant unit shows "Yes"; any other unit shows an empty cell.
    QStringList unitColumns{textOf(unit, "UnitID"), textOf(unit, "NumOfBedrooms"),
                            unit.field(QStringLiteral("isVacant")).toBool() ? QStringLiteral("Yes") : QString()};
    if (c.eof()) {
        // That row fills only the first four cells, with "none" in the Certification column.
        rows.push_back(unitColumns + QStringList{QStringLiteral("none")});
    }
    for (; !c.eof(); c.moveNext()) {
        rows.push_back(unitColumns +
                       QStringList{textOf(c, "EventType"), reporttext::dateOf(c.field(QStringLiteral("EventDate"))),
                                   textOf(c, "HeadHoushold"), textOf(c, "NumOccupants"),
                                   reporttext::moneyOf(c.field(QStringLiteral("AnnualIncome"))),
                                   reporttext::moneyOf(c.field(QStringLiteral("TenantRent"))),
                                   reporttext::moneyOf(c.field(QStringLiteral("UtilityAllowance"))),
                                   reporttext::moneyOf(c.field(QStringLiteral("GrossRent"))),
                                   c.field(QStringLiteral("IncAvgNotActive")).toBool() ? QStringLiteral("No")
                                                                                       : QStringLiteral("Yes")});
        // After the first line the unit's cells are blank, so a unit 101 with three certifications
        // shows "101" once, followed by two lines with those cells empty.
        unitColumns = QStringList{QString(), QString(), QString()};
    }
}

}  // namespace

// Builds the report of one property. A property number that matches nothing gives a report holding
// only a message, not an error.
reportengine::Content unitCertifications(db::Database& reportFile, int propNumber) {
    Content report(kUnitCertificationsTitle, reportengine::Orientation::Landscape);
    const db::Recordset p =
        reportFile.openRecordset(QStringLiteral("SELECT * FROM [Property] WHERE [PropNumber] = ?"), {propNumber});
    if (p.eof()) {
        report.text(QStringLiteral("No property is selected."));
        return report;
    }
    report.heading(textOf(p, "PropName"));
    report.fields({{QStringLiteral("Project ID:"), textOf(p, "ProjectID")}});
    db::Recordset b = reportFile.openRecordset(
        QStringLiteral("SELECT * FROM [Buildings] WHERE [PropNumber] = ? ORDER BY [BldgNumber]"), {propNumber});
    // With no buildings the loop below does not run, so the message is the whole body after the
    // heading.
    if (b.eof()) {
        report.text(QStringLiteral("The property has no buildings."));
    }
    for (; !b.eof(); b.moveNext()) {
        report.heading(QStringLiteral("Building %1   %2").arg(textOf(b, "BldgNumber"), textOf(b, "BldgStreetAddress")),
                       2);
        db::Recordset u = reportFile.openRecordset(
            QStringLiteral("SELECT * FROM [Units] WHERE [PropNumber] = ? AND [BldgNumber] = ? ORDER BY [UnitID]"),
            {propNumber, b.field(QStringLiteral("BldgNumber"))});
        // A building without units gets the message and no table.
        if (u.eof()) {
            report.text(QStringLiteral("No units."));
            continue;
        }
        // All units of the building add their lines to one list, which becomes the building's
        // single table.
        std::vector<QStringList> rows;
        for (; !u.eof(); u.moveNext()) {
            unitRows(reportFile, u, rows);
        }
        report.table(certificationColumns()).rows = std::move(rows);
    }
    return report;
}

}  // namespace reportcontent
