// The general information and building information reports of one property.
#include <QStringList>

#include "reports/reportcontents.h"
#include "reports/reporttexts.h"

namespace reportcontent {

namespace {

using reportengine::Align;
using reportengine::Content;
using reportengine::Field;
using reporttext::cityLine;
using reporttext::textOf;

// Joins the two fields' text with one space, then trims. "12 Oak St" and "" give "12 Oak St", and
// "" and "Apt 4" give "Apt 4", with no stray space either way.
QString joined(const db::Recordset& rs, const QString& first, const QString& second) {
    return QStringList{textOf(rs, first), textOf(rs, second)}.join(QLatin1Char(' ')).trimmed();
}

// A property number with no row leaves the recordset at eof, which noProperty turns into a
// message.
db::Recordset propertyRow(db::Database& reportFile, int propNumber) {
    return reportFile.openRecordset(QStringLiteral("SELECT * FROM [Property] WHERE [PropNumber] = ?"), {propNumber});
}

// An affiliate's section: its name, address and how to reach it; "None" when none is linked.
struct Affiliate {
    // Title of the section, written as a level-2 heading.
    const char* heading;
    // Name of the table that holds the affiliates.
    const char* table;
    // Column that both the Property row and the affiliate table use for the link.
    const char* key;
    // Column of the affiliate table that holds the name shown.
    const char* name;
    // Start of the contact column names. For example, "PropOwner" gives PropOwnerPh1,
    // PropOwnerAdd1, PropOwnerCity and so on.
    const char* prefix;
};

void affiliate(Content& report, db::Database& reportFile, const db::Recordset& property, const Affiliate& a) {
    // The heading comes first, so "None" appears under it when there is no affiliate.
    report.heading(QLatin1String(a.heading), 2);
    // The property's link value is also used to match the affiliate table's column of the same
    // name.
    const db::Value link = property.field(QLatin1String(a.key));
    db::Recordset row = reportFile.openRecordset(
        QStringLiteral("SELECT * FROM [%1] WHERE [%2] = ?").arg(QLatin1String(a.table), QLatin1String(a.key)),
        {link.toLongLong()});
    // A link of 0 counts as no affiliate, even if a row keyed 0 exists. A link that matches no row
    // is treated the same way.
    if (link.toLongLong() == 0 || row.eof()) {
        report.text(QStringLiteral("None"));
        return;
    }
    const QString p = QString::fromLatin1(a.prefix);
    report.fields({{QStringLiteral("Name:"), textOf(row, QString::fromLatin1(a.name))},
                   {QStringLiteral("Phone:"), textOf(row, p + QStringLiteral("Ph1"))},
                   {QStringLiteral("Address:"), joined(row, p + QStringLiteral("Add1"), p + QStringLiteral("Add2"))},
                   {QStringLiteral("Fax:"), textOf(row, p + QStringLiteral("Fax"))},
                   {QStringLiteral("City:"),
                    cityLine(row, p + QStringLiteral("City"), p + QStringLiteral("State"), p + QStringLiteral("Zip"))},
                   {QStringLiteral("E-mail:"), textOf(row, p + QStringLiteral("EMail"))}});
}

// Returns true after writing the "no property" text. Otherwise it writes the property name as the
// top-level heading and returns false, so each report calls it once, before any other content.
bool noProperty(Content& report, const db::Recordset& property) {
    if (property.eof()) {
        report.text(QStringLiteral("No property is selected."));
        return true;
    }
    report.heading(textOf(property, "PropName"));
    return false;
}

}  // namespace

// Lays out the property's own fields, then the project totals, then one section each for the
// owner, the general partner and the management company, in that order.
reportengine::Content generalInformation(db::Database& reportFile, int propNumber) {
    Content report(kGeneralInformationTitle);
    const db::Recordset p = propertyRow(reportFile, propNumber);
    if (noProperty(report, p)) {
        return report;
    }
    report.fields({
        {QStringLiteral("Project ID:"), textOf(p, "ProjectID")},
        {QStringLiteral("Federal tax ID:"), textOf(p, "PropTaxIDNumber")},
        {QStringLiteral("Site address:"), joined(p, QStringLiteral("PropSiteAdd1"), QStringLiteral("PropSiteAdd2"))},
        {QStringLiteral("County:"), textOf(p, "PropCountyName")},
        {QStringLiteral("City:"),
         cityLine(p, QStringLiteral("PropSiteCity"), QStringLiteral("PropSiteState"), QStringLiteral("PropSiteZip"))},
        {QStringLiteral("Set-aside election:"), textOf(p, "MinSetAsideElection")},
        {QStringLiteral("Site contact:"), textOf(p, "PropSiteContact")},
        {QStringLiteral("Site phone:"), textOf(p, "PropSitePh1")},
        {QStringLiteral("Compliance contact:"), textOf(p, "PropComplianceContact")},
        {QStringLiteral("Compliance phone:"), textOf(p, "PropCompliancePhone")},
        {QStringLiteral("Compliance e-mail:"), textOf(p, "PropComplianceEmail")},
        {QStringLiteral("Report prepared by:"), textOf(p, "ReportPrepedBy")},
        {QStringLiteral("Preparer's phone:"), textOf(p, "PrepedByPhone")},
    });
    // Totals are read from the Property row as stored, not counted from the Buildings or Units
    // tables.
    report.heading(QStringLiteral("Project totals"), 2);
    report.fields({
        {QStringLiteral("Buildings:"), textOf(p, "PropTotalBldgs")},
        {QStringLiteral("Units:"), textOf(p, "PropTotalUnits")},
        {QStringLiteral("Tax credit units:"), textOf(p, "TotalTaxCreditUnits")},
        {QStringLiteral("Units qualified:"), textOf(p, "TotalUnitsQualTaxCredit")},
        {QStringLiteral("Qualified last year:"), textOf(p, "TotalUnitsQualTaxCreditLastYr")},
    });
    // The owner's link is PropOwnerNumber into Owners, the name comes from PropLegalOwner, and
    // contact columns start with "PropOwner". The two calls below follow the same pattern.
    affiliate(report, reportFile, p, {"Owner", "Owners", "PropOwnerNumber", "PropLegalOwner", "PropOwner"});
    affiliate(report, reportFile, p,
              {"General Partner", "GeneralPartners", "PropGpNumber", "PropGeneralPartner", "PropGP"});
    affiliate(report, reportFile, p,
              {"Management Company", "MngmntCompany", "PropMngmntNumber", "PropMngmntName", "PropMngmnt"});
    return report;
}

reportengine::Content buildingInformation(db::Database& reportFile, int propNumber) {
    // Landscape orientation for a table of eleven columns.
    Content report(kBuildingInformationTitle, reportengine::Orientation::Landscape);
    const db::Recordset p = propertyRow(reportFile, propNumber);
    if (noProperty(report, p)) {
        return report;
    }
    report.fields(
        {{QStringLiteral("Project ID:"), textOf(p, "ProjectID")},
         {QStringLiteral("City:"), cityLine(p, QStringLiteral("PropSiteCity"), QStringLiteral("PropSiteState"),
                                            QStringLiteral("PropSiteZip"))}});
    // Only the chosen property's buildings are read, sorted by BIN.
    db::Recordset b = reportFile.openRecordset(
        QStringLiteral("SELECT * FROM [Buildings] WHERE [PropNumber] = ? ORDER BY [BldgNumber]"), {propNumber});
    // With no buildings, the report holds the property heading, the project fields and this
    // message.
    if (b.eof()) {
        report.text(QStringLiteral("The property has no buildings."));
        return report;
    }
    // Each column gets a header and a number. The count columns are right-aligned.
    auto& table = report.table({{QStringLiteral("BIN"), 3},
                                {QStringLiteral("Address"), 5},
                                {QStringLiteral("City"), 3},
                                {QStringLiteral("ZIP"), 2},
                                {QStringLiteral("Placed in service"), 2},
                                {QStringLiteral("Units"), 1, Align::Right},
                                {QStringLiteral("Tax credit units"), 2, Align::Right},
                                {QStringLiteral("Qualified"), 2, Align::Right},
                                {QStringLiteral("Qualified last year"), 2, Align::Right},
                                {QStringLiteral("Vacant TC units"), 2, Align::Right},
                                {QStringLiteral("Occupied TC units"), 2, Align::Right}});
    // One table row per building, with values in the same order as the columns above.
    for (; !b.eof(); b.moveNext()) {
        table.rows.push_back({textOf(b, "BldgNumber"), textOf(b, "BldgStreetAddress"), textOf(b, "BldgCity"),
                              textOf(b, "BldgZip"), reporttext::dateOf(b.field(QStringLiteral("PlacedInService"))),
                              textOf(b, "TotalUnits"), textOf(b, "TotalTaxCredit"),
                              textOf(b, "TotalUnitsQualTaxCredit"), textOf(b, "TotalUnitsQualTaxCreditLastYr"),
                              textOf(b, "TotalVacantTaxCreditUnits"), textOf(b, "TotalOccupiedTaxCreditUnits")});
    }
    return report;
}

}  // namespace reportcontent
