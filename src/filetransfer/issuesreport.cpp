/*
 * Builds the property issues report from the reconciliation database, in landscape. Four sections
 * appear in a fixed order, each a level-2 heading followed by either a table or "None.". Every
 * table's rows are read from one reconciliation table in rowid order, with each field converted to
 * text. The HUD year is read once and goes into two headings.
 */
#include "filetransfer/issuesreport.h"

namespace issuesreport {

namespace {

using reportengine::Align;
using reportengine::Column;

// The rows of one reconciliation table as texts, in the order the run wrote them.
std::vector<QStringList> issueRows(db::Database& reconcile, const QString& table, const QStringList& fields) {
    std::vector<QStringList> rows;
    // The fields list sets the column order, so it must match the section's columns one for one.
    db::Recordset rs = reconcile.openRecordset(QStringLiteral("SELECT * FROM [%1] ORDER BY rowid").arg(table));
    for (; !rs.eof(); rs.moveNext()) {
        QStringList row;
        for (const QString& field : fields) {
            row << rs.field(field).toString();
        }
        rows.push_back(row);
    }
    return rows;
}

// A section: its heading, then its table, or a line saying there is nothing of the kind.
void issueSection(reportengine::Content& report, const QString& heading, std::vector<Column> columns,
                  std::vector<QStringList> rows) {
    // Sections use level 2, under the level of the single opening heading.
    report.heading(heading, 2);
    if (rows.empty()) {
        report.text(QStringLiteral("None."));
        return;
    }
    report.table(std::move(columns)).rows = std::move(rows);
}

// placeColumns and placeFields are a pair: six entries each, in the same order. Both the
// invalid-ID section and the duplicate section use them.
std::vector<Column> placeColumns() {
    return {{QStringLiteral("CTCAC#"), 12},
            {QStringLiteral("Property"), 30},
            {QStringLiteral("Address"), 26},
            {QStringLiteral("City"), 16},
            {QStringLiteral("BINs"), 6, Align::Right},
            {QStringLiteral("Units"), 6, Align::Right}};
}

QStringList placeFields() {
    return {QStringLiteral("ProjectID"),    QStringLiteral("PropName"), QStringLiteral("PropSiteAdd1"),
            QStringLiteral("PropSiteCity"), QStringLiteral("NumBINs"),  QStringLiteral("NumUnits")};
}

// Takes the largest HUDCurrYearData over all MetaData rows, as text.
QString hudYear(db::Database& reconcile) {
    return reconcile.scalar(QStringLiteral("SELECT MAX([HUDCurrYearData]) FROM [MetaData]")).toString();
}

}  // namespace

reportengine::Content propertyIssuesContent(db::Database& reconcile) {
    reportengine::Content report(kTitle, reportengine::Orientation::Landscape);
    const QString year = hudYear(reconcile);
    report.heading(QStringLiteral("CTCAC# Verification"));
    issueSection(report, QStringLiteral("CTCAC#s that do not match any project in the CTCAC database"), placeColumns(),
                 issueRows(reconcile, QStringLiteral("InvalidProjectID"), placeFields()));
    issueSection(report, QStringLiteral("CTCAC#s used by more than one property"), placeColumns(),
                 issueRows(reconcile, QStringLiteral("DupeProps"), placeFields()));
    // This section has four columns that match its four fields.
    issueSection(report, QStringLiteral("Properties missing Tenant Certifications for the HUD year ") + year,
                 {{QStringLiteral("CTCAC#"), 12},
                  {QStringLiteral("Property"), 30},
                  {QStringLiteral("Address"), 26},
                  {QStringLiteral("City"), 16}},
                 issueRows(reconcile, QStringLiteral("MissingHUDEvents"),
                           {QStringLiteral("ProjectID"), QStringLiteral("PropName"), QStringLiteral("PropSiteAdd1"),
                            QStringLiteral("PropSiteCity")}));
    // The summary is read from MetaData itself, with seven columns that match seven fields; one
    // header includes the year.
    issueSection(report, QStringLiteral("Properties of the report file"),
                 {{QStringLiteral("CTCAC#"), 12},
                  {QStringLiteral("Property"), 30},
                  {QStringLiteral("BINs"), 6, Align::Right},
                  {QStringLiteral("Units"), 6, Align::Right},
                  {QStringLiteral("TICs ") + year, 9, Align::Right},
                  {QStringLiteral("Prior year"), 9},
                  {QStringLiteral("TICs prior year"), 10, Align::Right}},
                 issueRows(reconcile, QStringLiteral("MetaData"),
                           {QStringLiteral("ProjectID"), QStringLiteral("PropName"), QStringLiteral("NumBINs"),
                            QStringLiteral("NumUnits"), QStringLiteral("NumEventsHUDYear"),
                            QStringLiteral("PreHUDYearData"), QStringLiteral("NumEventsPreHUDYear")}));
    return report;
}

}  // namespace issuesreport
