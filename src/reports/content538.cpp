// The 538 report: one line per reported unit of the property, with its household at move-in, now,
// and at move-out.
#include <QStringList>

#include "reports/reportcontents.h"
#include "reports/reporttexts.h"

namespace reportcontent {

namespace {

using reportengine::Align;
using reporttext::textOf;

// Both helpers read a field by a literal name and turn it into money or date text through
// reporttext.
QString money(const db::Recordset& rs, const char* name) { return reporttext::moneyOf(rs.field(QLatin1String(name))); }
QString date(const db::Recordset& rs, const char* name) { return reporttext::dateOf(rs.field(QLatin1String(name))); }

// Widths in points of the landscape page at the table's small type: an amount up to $999,999.99 needs 43.
std::vector<reportengine::Column> columns538() {
    const Align right = Align::Right;
    // All eight amount columns share this right-aligned 43-point width; the 21 columns add up to
    // 734 points.
    const auto figure = [&](const char* caption) { return reportengine::Column{QLatin1String(caption), 43, right}; };
    return {{QStringLiteral("BIN"), 46},
            {QStringLiteral("Unit"), 22},
            {QStringLiteral("BR"), 14, right},
            {QStringLiteral("Head of household"), 47},
            {QStringLiteral("Move-in"), 41},
            {QStringLiteral("MI occ."), 20, right},
            figure("MI income"),
            figure("MI rent"),
            figure("MI utility"),
            figure("MI gross rent"),
            {QStringLiteral("Occ."), 20, right},
            figure("Income"),
            figure("Rent"),
            figure("Utility"),
            figure("Gross rent"),
            {QStringLiteral("Move-out"), 41},
            {QStringLiteral("Eth."), 22},
            {QStringLiteral("Gender"), 30},
            {QStringLiteral("Elderly"), 29},
            {QStringLiteral("Disabled"), 36},
            {QStringLiteral("Race"), 22}};
}

}  // namespace

reportengine::Content report538(db::Database& the538, const QString& year) {
    reportengine::Content report(k538Title, reportengine::Orientation::Landscape);
    // Sorted by building, then unit, so each building's units come together in the table.
    db::Recordset r = the538.openRecordset(QStringLiteral("SELECT * FROM [538Report] ORDER BY [BldgNumber], [UnitID]"));
    // With no row, the report is a single sentence naming `year`, and no heading or table is
    // built. Otherwise the year shown comes from ReportYear.
    if (r.eof()) {
        report.text(QStringLiteral("No unit of the property has a certification to report for %1.").arg(year));
        return report;
    }
    // The heading and the property fields come from the first row alone.
    report.heading(textOf(r, "PropName"));
    // The two site lines are joined by a space and trimmed, so an empty second line leaves no
    // trailing space.
    report.fields({{QStringLiteral("Address:"),
                    QStringList{textOf(r, "PropSiteAdd1"), textOf(r, "PropSiteAdd2")}.join(QLatin1Char(' ')).trimmed()},
                   {QStringLiteral("County:"), textOf(r, "PropCountyName")},
                   {QStringLiteral("City:"),
                    reporttext::cityLine(r, QStringLiteral("PropSiteCity"), QStringLiteral("PropSiteState"),
                                         QStringLiteral("PropSiteZip"))},
                   {QStringLiteral("Report year:"), textOf(r, "ReportYear")}});
    auto& table = report.table(columns538());
    // The 6-point type that the column widths were measured for.
    table.points = 6.0;
    // The loop starts on the row already read for the heading, so that row is also the table's
    // first line.
    for (; !r.eof(); r.moveNext()) {
        // 21 cells in the order of columns38's columns in columns538; a column added to one must
        // be added to the other at the same place.
        table.rows.push_back({textOf(r, "BldgNumber"),    textOf(r, "UnitID"),       textOf(r, "BRSize"),
                              textOf(r, "HeadHousehold"), date(r, "MI_Date"),        textOf(r, "MI_NumOccs"),
                              money(r, "MI_Income"),      money(r, "MI_Rent"),       money(r, "MI_Utility"),
                              money(r, "MI_GrossRent"),   textOf(r, "Curr_NumOccs"), money(r, "Curr_Income"),
                              money(r, "Curr_Rent"),      money(r, "Curr_Utility"),  money(r, "Curr_GrossRent"),
                              date(r, "MO_Date"),         textOf(r, "Ethnicity"),    textOf(r, "Gender"),
                              textOf(r, "Elderly"),       textOf(r, "Disabled"),     textOf(r, "Race")});
    }
    return report;
}

}  // namespace reportcontent
