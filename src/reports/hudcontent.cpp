// The HUD tenant-demographics reports, laid out from a HUD report database.
#include <QStringList>

#include "reports/reportcontents.h"
#include "reports/reporttexts.h"

namespace reportcontent {

namespace {

using reportengine::Align;
using reportengine::Content;
using reportengine::Field;
using reporttext::textOf;

// Words and an income status after them: "Yes (60%)".
QString withStatus(const db::Recordset& c, const char* flag, const char* status) {
    // With flag "Yes" and status "60%" this gives "Yes (60%)"; with an empty status it gives just
    // the flag; with an empty flag and status "60%" it gives " (60%)".
    const QString shown = textOf(c, status);
    return shown.isEmpty() ? textOf(c, flag) : textOf(c, flag) + QStringLiteral(" (") + shown + QLatin1Char(')');
}

// The BINs under which the property's rows stand: of its buildings, units and certifications, as the
// missing-data database may hold a unit or certification without its building.
QStringList binsOf(db::Database& hud, const db::Value& propNumber) {
    // The same property number is bound once for each SELECT; UNION removes duplicates, so a BIN
    // found in several tables appears only once, and ORDER BY 1 sorts the result on that single
    // column.
    db::Recordset bins =
        hud.openRecordset(QStringLiteral("SELECT [BldgNumber] FROM [Buildings] WHERE [PropNumber] = ? UNION "
                                         "SELECT [BldgNumber] FROM [Units] WHERE [PropNumber] = ? UNION "
                                         "SELECT [BldgNumber] FROM [UnitEvents] WHERE [PropNumber] = ? ORDER BY 1"),
                          {propNumber, propNumber, propNumber});
    QStringList out;
    for (; !bins.eof(); bins.moveNext()) {
        out << bins.field(0).toString();
    }
    return out;
}

// Writes one report, going from each property to its buildings, then to each building's unit table
// and certifications, and then to each certification's members; write moves the content out, so
// each writer is used once.
class HudWriter {
public:
    HudWriter(db::Database& hud, HudReport which)
        : hud_(hud), which_(which), report_(title(which), reportengine::Orientation::Landscape) {
        report_.setMarker(QStringLiteral("X"));
    }

    Content write() {
        db::Recordset properties = hud_.openRecordset(QStringLiteral("SELECT * FROM [Property] ORDER BY [PropName]"));
        // An empty Property table still gives a report, with a single line of text in it.
        if (properties.eof()) {
            report_.text(QStringLiteral("Nothing to report for this selection."));
        }
        for (; !properties.eof(); properties.moveNext()) {
            property(properties);
        }
        return std::move(report_);
    }

private:
    void property(const db::Recordset& p) {
        report_.heading(textOf(p, "PropName"));
        report_.fields({{QStringLiteral("Project ID:"), textOf(p, "ProjectID")},
                        {QStringLiteral("State:"), textOf(p, "PropSiteState")},
                        {QStringLiteral("Set-aside:"), textOf(p, "MinSetAsideElection")},
                        {QStringLiteral("Address:"), textOf(p, "PropSiteAdd1")},
                        {QStringLiteral("City:"), textOf(p, "PropSiteCity")},
                        {QStringLiteral("ZIP:"), textOf(p, "PropSiteZip")},
                        {QStringLiteral("Reporting period:"),
                         textOf(p, "ReportPeriodFrom") + QStringLiteral(" - ") + textOf(p, "ReportPeriodTo")}},
                       3);
        // The property number stays a db::Value, so every later query binds it with its stored
        // type.
        const db::Value propNumber = p.field(QStringLiteral("PropNumber"));
        const QStringList bins = binsOf(hud_, propNumber);
        // A property with no BIN in any of the three tables gets this line and no building
        // sections.
        if (bins.isEmpty()) {
            report_.text(QStringLiteral("No buildings to report."));
        }
        for (const QString& bin : bins) {
            building(propNumber, bin);
        }
    }

    void building(const db::Value& propNumber, const QString& bin) {
        report_.heading(QStringLiteral("Building ") + bin, 2);
        db::Recordset b = hud_.openRecordset(
            QStringLiteral("SELECT * FROM [Buildings] WHERE [PropNumber] = ? AND [BldgNumber] = ?"), {propNumber, bin});
        // The missing-data database may hold no Buildings row for a BIN; the building then gets
        // only its heading, its unit table and its certifications.
        if (!b.eof()) {
            report_.fields({{QStringLiteral("Address:"), textOf(b, "BldgStreetAddress")},
                            {QStringLiteral("City:"), textOf(b, "BldgCity")},
                            {QStringLiteral("ZIP:"), textOf(b, "BldgZip")},
                            {QStringLiteral("Tax credit:"), textOf(b, "TaxCreditValue")},
                            {QStringLiteral("BIN format:"), textOf(b, "BINFormatStatus")},
                            {QStringLiteral("HUD data:"), textOf(b, "HUDMissingData")}},
                           3);
        }
        // The unit table is written before the certifications; the returned ids are used only to
        // filter certifications in the vacant-units report.
        const QStringList units = unitTable(propNumber, bin);
        db::Recordset certs =
            hud_.openRecordset(QStringLiteral("SELECT * FROM [UnitEvents] WHERE [PropNumber] = ? AND [BldgNumber] = ? "
                                              "ORDER BY [UnitID], rowid"),
                               {propNumber, bin});
        for (; !certs.eof(); certs.moveNext()) {
            // The vacant-units report writes only certifications whose unit appears in the vacant
            // table; the other two reports write every certification of the building.
            if (which_ != HudReport::VacantUnits || units.contains(textOf(certs, "UnitID"))) {
                certification(certs);
            }
        }
    }

    // The table of the building's units (the vacant ones for the vacant-units report); their ids.
    QStringList unitTable(const db::Value& propNumber, const QString& bin) {
        QString sql = QStringLiteral("SELECT * FROM [Units] WHERE [PropNumber] = ? AND [BldgNumber] = ?");
        if (which_ == HudReport::VacantUnits) {
            // A unit counts as vacant only when isVacant holds exactly "X".
            sql += QStringLiteral(" AND [isVacant] = 'X'");
        }
        db::Recordset u = hud_.openRecordset(sql + QStringLiteral(" ORDER BY [UnitID]"), {propNumber, bin});
        QStringList ids;
        if (u.eof()) {
            report_.text(which_ == HudReport::VacantUnits ? QStringLiteral("No vacant units.")
                                                          : QStringLiteral("No units to report."));
            // The empty list means the vacant-units report writes no certifications for this
            // building.
            return ids;
        }
        auto& table = report_.table({{QStringLiteral("Unit"), 2},
                                     {QStringLiteral("Bedrooms"), 1, Align::Right},
                                     {QStringLiteral("Sq. Ft."), 1, Align::Right},
                                     {QStringLiteral("Vacant"), 1, Align::Center},
                                     {QStringLiteral("HUD data"), 1, Align::Center}});
        for (; !u.eof(); u.moveNext()) {
            ids << textOf(u, "UnitID");
            table.rows.push_back({textOf(u, "UnitID"), textOf(u, "NumOfBedrooms"), textOf(u, "SqFootage"),
                                  textOf(u, "isVacant"), textOf(u, "HUDMissingData")});
        }
        return ids;
    }

    void certification(const db::Recordset& c) {
        // When EventName is empty the heading uses EventType, so a move-in with no name reads
        // "Unit 12: MI" followed by the event date.
        QString heading = QStringLiteral("Unit %1: %2 %3")
                              .arg(textOf(c, "UnitID"),
                                   textOf(c, "EventName").isEmpty() ? textOf(c, "EventType") : textOf(c, "EventName"),
                                   textOf(c, "EventDate"));
        // The HUD data suffix is added only when HUDMissingData has text.
        if (!textOf(c, "HUDMissingData").isEmpty()) {
            heading += QStringLiteral("   (HUD data: %1)").arg(textOf(c, "HUDMissingData"));
        }
        report_.heading(heading, 3);
        report_.fields(certificationFields(c), 4);
        members(c);
    }

    static std::vector<Field> certificationFields(const db::Recordset& c) {
        std::vector<Field> fields{
            {QStringLiteral("Occupants:"), textOf(c, "NumOccupants")},
            {QStringLiteral("LIHTC qualified:"), textOf(c, "LihtcQualificationDate")},
            {QStringLiteral("Income designation:"), textOf(c, "FederalIncomeDesignation")},
            {QStringLiteral("Annual income:"), textOf(c, "AnnualIncome")},
            {QStringLiteral("Income at qualification:"), textOf(c, "HouseholdIncomeAtMostRecentQualificationDate")},
            {QStringLiteral("Size at qualification:"), textOf(c, "HouseholdSizeAtMostRecentQualificationDate")},
            {QStringLiteral("Max. eligible income:"), textOf(c, "FederalMaxEligibleIncome")},
            {QStringLiteral("Max. LIHTC rent:"), textOf(c, "FederalMaxEligibleLIHTCRent")},
            {QStringLiteral("Tenant rent:"), textOf(c, "TenantRent")},
            {QStringLiteral("Utility allowance:"), textOf(c, "UtilityAllowance")},
            {QStringLiteral("Non-optional charges:"), textOf(c, "NonOptionalCharges")},
            {QStringLiteral("Gross rent:"), textOf(c, "GrossRent")},
            {QStringLiteral("Federal rent assistance:"), textOf(c, "FederalRentAssistanceAmount")},
            {QStringLiteral("Other rent assistance:"), textOf(c, "OtherNonFederalRentAssistance")},
            {QStringLiteral("Total rent assistance:"), textOf(c, "TotalMonthlyRentAssistance")},
            {QStringLiteral("Source of federal assistance:"), textOf(c, "SourcesOfFederalRentAssistance")},
        };
        // The two income-certification fields appear only for self certifications, and come before
        // the program fields.
        if (textOf(c, "EventType") == QLatin1String("SELF")) {
            fields.push_back(
                {QStringLiteral("Income certified:"), textOf(c, "EffectiveDateofMostRecentIncomeCertification")});
            fields.push_back(
                {QStringLiteral("Size at income cert.:"), textOf(c, "HouseholdSizeAtMostRecentIncomeCertification")});
        }
        const std::vector<Field> programs{
            {QStringLiteral("All-student household:"), textOf(c, "AllStudentHousehold")},
            {QStringLiteral("Student explanation:"), textOf(c, "StudentUseCode")},
            {QStringLiteral("Tax credit:"), textOf(c, "HUDTaxCredit")},
            {QStringLiteral("HOME:"), withStatus(c, "HUDHOME", "HUDHOMEIncomeStatus")},
            {QStringLiteral("Tax-exempt bonds:"), withStatus(c, "HUDTaxExempt", "HUDTaxExemptIncomeStatus")},
            {QStringLiteral("AHDP:"), withStatus(c, "HUDAHDP", "HUDAHDPIncomeStatus")},
            {QStringLiteral("Other programs:"), textOf(c, "HUDOtherPrograms")},
            {QStringLiteral("Programs missing status:"), textOf(c, "HUDOtherProgramsMissing")},
            {QStringLiteral("CDBG:"), textOf(c, "HUDCDBG")},
            {QStringLiteral("Other HUD:"), textOf(c, "HUDOtherHUD")},
            {QStringLiteral("National HTF:"), textOf(c, "HUDNationalHTF")},
            {QStringLiteral("USDA:"), textOf(c, "HUDUSDA")},
            {QStringLiteral("Other state/local:"), textOf(c, "HUDOtherStateLocal")},
        };
        fields.insert(fields.end(), programs.begin(), programs.end());
        return fields;
    }

    // Members are matched to the certification on five key columns; a member is then kept only
    // when its EventDate, formatted by shortDate, equals the certification's EventDate text, so
    // rows for other events with the same key are left out.
    void members(const db::Recordset& c) {
        db::Recordset m = hud_.openRecordset(
            QStringLiteral("SELECT * FROM [Members] WHERE [PropNumber] = ? AND [BIN] = ? AND [UnitNumber] = ? AND "
                           "[EventType] = ? AND [EventNumber] = ? ORDER BY [HUD_MemberNumber]"),
            {c.field(QStringLiteral("PropNumber")), c.field(QStringLiteral("BldgNumber")),
             c.field(QStringLiteral("UnitID")), c.field(QStringLiteral("EventType")),
             c.field(QStringLiteral("EventNumber"))});
        std::vector<QStringList> rows;
        for (; !m.eof(); m.moveNext()) {
            if (reporttext::shortDate(reporttext::dateValue(m.field(QStringLiteral("EventDate")))) ==
                textOf(c, "EventDate")) {
                rows.push_back({textOf(m, "HUD_MemberNumber"), textOf(m, "TenantName"), textOf(m, "MemberID"),
                                textOf(m, "DateOfBirth"), textOf(m, "Relationship"), textOf(m, "FullTimeStudent"),
                                textOf(m, "Disabled"), textOf(m, "Race"), textOf(m, "Ethnicity"),
                                textOf(m, "HUDMissingData")});
            }
        }
        // When no member matches, the certification gets no member table at all, not even an empty
        // one.
        if (rows.empty()) {
            return;
        }
        auto& table = report_.table({{QStringLiteral("#"), 1, Align::Right},
                                     {QStringLiteral("Name"), 5},
                                     {QStringLiteral("Member ID"), 2},
                                     {QStringLiteral("Birth date"), 2},
                                     {QStringLiteral("Relationship"), 3},
                                     {QStringLiteral("Student"), 2},
                                     {QStringLiteral("Disabled"), 3},
                                     {QStringLiteral("Race"), 3},
                                     {QStringLiteral("Ethnicity"), 3},
                                     {QStringLiteral("HUD data"), 2, Align::Center}});
        // The collected rows are moved into the table only after its columns have been defined.
        table.rows = std::move(rows);
    }

    db::Database& hud_;
    HudReport which_;
    Content report_;
};

}  // namespace

QString title(HudReport which) {
    switch (which) {
        case HudReport::AllCertifications:
            return QStringLiteral("HUD Report: All Certifications");
        case HudReport::MissingData:
            return QStringLiteral("HUD Report: Certifications Missing Data");
        case HudReport::VacantUnits:
            break;
    }
    // VacantUnits, and any value that no case names, gives the vacant-units title.
    return QStringLiteral("HUD Report: Vacant Units");
}

// A temporary writer is built for each call, so each report starts from fresh content.
reportengine::Content hudReport(db::Database& hud, HudReport which) { return HudWriter(hud, which).write(); }

}  // namespace reportcontent
