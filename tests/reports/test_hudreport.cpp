// The HUD report builder: which rows of the report file reach the HUD report databases, and what
// each column shows.

#include <QStringList>

#include "platform/paths.h"
#include "report_fixture.h"
#include "reports/hudreport.h"
#include "reports/reportdatabases.h"

namespace {

using hudreport::Build;

// cert() keys every certification to this building unless a test builds a CertKey itself.
const QString kHudBin = QStringLiteral("TX-24-00001");

class HudReportBuild : public ReportFileTest {
protected:
    // Every test starts with Oak Court (TX-P1) and the building kHudBin; rows added later go
    // against prop.
    void SetUp() override {
        ReportFileTest::SetUp();
        prop = addProperty("Oak Court", "TX-P1");
        addBuilding(prop, kHudBin);
    }

    // The defaults build every property for 2024 in the non-CA edition. The year is passed as
    // text, so a value that is not a year still reaches fill.
    void build(Build which = Build::AllCertifications, bool allProperties = true, int propNumber = 0,
               const QString& year = "2024", bool caMode = false) {
        // The target is emptied before it is filled, so each build starts from empty tables. A
        // fill that throws therefore leaves the database empty.
        hudreport::empty(which);
        hudreport::Request request;
        request.build = which;
        request.hudYear = year;
        request.allProperties = allProperties;
        request.propNumber = propNumber;
        request.caMode = caMode;
        request.reportFile = reportFile();
        hudreport::fill(request);
    }

    // Opens a fresh connection to the HUD database of which on every call. The fixture's db_ is
    // the source, and this is the target.
    std::vector<RowText> target(const QString& sql, Build which = Build::AllCertifications) {
        db::Database hud = reportdb::open(hudreport::database(which));
        return rows(hud, sql);
    }

    // at() throws std::out_of_range if the query's result has no column with that name.
    QStringList column(const QString& sql, const QString& name, Build which = Build::AllCertifications) {
        QStringList out;
        for (const RowText& row : target(sql, which)) {
            out << shown(row.at(name));
        }
        return out;
    }

    // A key in kHudBin of prop; the type defaults to MI and the number to 1.
    CertKey cert(const QString& unit, const QDate& date, const QString& type = "MI", int number = 1) {
        return CertKey{prop, kHudBin, unit, date, type, number};
    }

    int prop = 0;
};

// Pine Row's 120-character address comes back cut to 99 characters, while Oak Court's unset
// address stays Null. The year 2023 gives the period 01/01/2023 to 12/31/2023.
TEST_F(HudReportBuild, PropertyRowsCarryThePeriodOfTheHudYearAndAShortenedAddress) {
    const QString longAddress = QString(120, QLatin1Char('a'));
    const int second =
        addProperty("Pine Row", "TX-P2", {{"PropSiteAdd1", longAddress}, {"MinSetAsideElection", "40-60"}});
    build(Build::AllCertifications, true, 0, "2023");
    const auto properties = target("SELECT * FROM [Property] ORDER BY [PropNumber]");
    ASSERT_EQ(properties.size(), 2u);
    expectColumns(properties[0], {{"PropName", "Oak Court"},
                                  {"ProjectID", "TX-P1"},
                                  {"PropSiteAdd1", "<null>"},
                                  {"ReportPeriodFrom", "01/01/2023"},
                                  {"ReportPeriodTo", "12/31/2023"}});
    expectColumns(properties[1], {{"PropNumber", QString::number(second)},
                                  {"PropSiteAdd1", longAddress.left(99)},
                                  {"MinSetAsideElection", "40-60"},
                                  {"PropSiteCity", "Austin"}});
}

// TaxCreditValue 1, 2 and 3 show as Allocated 4%, Allocated 9% and Tax-Exempt Bonds; 0, 4 and an
// unset value show Null. BINFormatStatus X passes, but a lower-case x becomes Null. A Null street,
// an empty city or a Null zip shows X, while the untouched address fields keep their defaults.
TEST_F(HudReportBuild, BuildingColumns) {
    struct Case {
        QString bin;
        Fields source;
        Expected shown;
    };
    const Case cases[] = {
        {"B-FORMAT",
         {{"BINFormatStatus", "X"}, {"TaxCreditValue", 1}},
         {{"BINFormatStatus", "X"}, {"TaxCreditValue", "Allocated 4%"}}},
        {"B-LOWER",
         {{"BINFormatStatus", "x"}, {"TaxCreditValue", 2}},
         {{"BINFormatStatus", "<null>"}, {"TaxCreditValue", "Allocated 9%"}}},
        {"B-BONDS",
         {{"TaxCreditValue", 3}, {"HUDMissingData", "XX"}},
         {{"TaxCreditValue", "Tax-Exempt Bonds"}, {"HUDMissingData", "XX"}}},
        {"B-ZERO",
         {{"TaxCreditValue", 0}, {"BldgStreetAddress", db::Value()}},
         {{"TaxCreditValue", "<null>"}, {"BldgStreetAddress", "X"}}},
        {"B-FOUR",
         {{"TaxCreditValue", 4}, {"BldgCity", ""}},
         {{"TaxCreditValue", "<null>"}, {"BldgCity", "X"}, {"BldgZip", "78701"}}},
        {"B-NONE",
         {{"BldgZip", db::Value()}},
         {{"TaxCreditValue", "<null>"}, {"BldgZip", "X"}, {"BldgStreetAddress", "1 Main St"}}},
    };
    // All buildings go in before a single build, so one run handles every case. SCOPED_TRACE names
    // the BIN of a failing case.
    for (const Case& c : cases) {
        addBuilding(prop, c.bin, c.source);
    }
    build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bin.toStdString());
        const auto found = target(QStringLiteral("SELECT * FROM [Buildings] WHERE [BldgNumber] = '%1'").arg(c.bin));
        ASSERT_EQ(found.size(), 1u);
        expectColumns(found[0], c.shown);
    }
}

// Units added as 2, 10 and 1A come out as 10, 1A, 2, which is text order. A Null bedroom count or
// square footage shows X, while 0 stays 0. A vacant unit shows X and an occupied one empty text;
// SquareFootage is read back as SqFootage.
TEST_F(HudReportBuild, UnitColumnsAndOrder) {
    addUnit(prop, kHudBin, "2", {{"NumOfBedrooms", 0}, {"SquareFootage", db::Value()}, {"isVacant", true}});
    addUnit(prop, kHudBin, "10", {{"NumOfBedrooms", db::Value()}, {"SquareFootage", 0}});
    addUnit(prop, kHudBin, "1A", {{"NumOfBedrooms", 3}, {"SquareFootage", 950}});
    build();
    const auto units = target("SELECT * FROM [Units] ORDER BY rowid");
    ASSERT_EQ(units.size(), 3u);
    expectColumns(units[0], {{"UnitID", "10"}, {"NumOfBedrooms", "X"}, {"SqFootage", "0"}, {"isVacant", ""}});
    expectColumns(units[1], {{"UnitID", "1A"}, {"NumOfBedrooms", "3"}, {"SqFootage", "950"}, {"isVacant", ""}});
    expectColumns(units[2], {{"UnitID", "2"}, {"NumOfBedrooms", "0"}, {"SqFootage", "X"}, {"isVacant", "X"}});
}

// StateID holds one row. A CA build writes isCA as -1, and a later non-CA build leaves a single
// row with 0, not a second row.
TEST_F(HudReportBuild, StateIdKeepsOneRowThatCarriesTheEdition) {
    build(Build::AllCertifications, true, 0, "2024", true);
    EXPECT_EQ(column("SELECT * FROM [StateID]", "isCA"), QStringList{"-1"});
    build(Build::AllCertifications, true, 0, "2024", false);
    EXPECT_EQ(column("SELECT * FROM [StateID]", "isCA"), QStringList{"0"});
}

// With no properties every data table stays empty, but StateID still gets its CA row.
TEST_F(HudReportBuild, AReportFileWithoutPropertiesLeavesEveryDataTableEmpty) {
    db().execute("DELETE FROM [Property]");
    build(Build::AllCertifications, true, 0, "2024", true);
    for (const char* table : {"Property", "Buildings", "Units", "UnitEvents", "Members"}) {
        EXPECT_TRUE(target(QStringLiteral("SELECT * FROM [%1]").arg(table)).empty()) << table;
    }
    EXPECT_EQ(column("SELECT * FROM [StateID]", "isCA"), QStringList{"-1"});
}

// Of the eight certifications, 2023-12-31 and 2025-01-01 fall outside the year, and unit 201's
// August one is marked inactive. The five left come newest date first, and on the same date by
// unit (101 before 201). Dates show as MM/dd/yy.
TEST_F(HudReportBuild, CertificationsOfTheYearActiveNewestFirstThenByUnit) {
    for (const char* unit : {"101", "102", "201"}) {
        addUnit(prop, kHudBin, unit);
    }
    addCertification(cert("102", {2024, 3, 15}));
    addCertification(cert("201", {2024, 6, 1}));
    addCertification(cert("101", {2024, 6, 1}));
    addCertification(cert("101", {2024, 1, 1}, "R"));
    addCertification(cert("101", {2024, 12, 31}, "IR"));
    addCertification(cert("102", {2023, 12, 31}, "R"));
    addCertification(cert("102", {2025, 1, 1}, "R"));
    addCertification(cert("201", {2024, 8, 1}, "R"), {{"IncAvgNotActive", true}});
    build();
    EXPECT_EQ(column("SELECT * FROM [UnitEvents] ORDER BY rowid", "UnitID"),
              (QStringList{"101", "101", "201", "102", "101"}));
    EXPECT_EQ(column("SELECT * FROM [UnitEvents] ORDER BY rowid", "EventDate"),
              (QStringList{"12/31/24", "06/01/24", "06/01/24", "03/15/24", "01/01/24"}));
}

// The MissingData build of prop alone takes only rows marked X: Oak Court, unit 101 and its
// certification. The XX building, the unmarked kHudBin and the XX certification are left out.
TEST_F(HudReportBuild, SelectedPropertyAndMissingDataBuildTakeOnlyTheirRows) {
    const int other = addProperty("Pine Row", "TX-P2");
    addBuilding(other, "TX-24-00002", {{"HUDMissingData", "X"}});
    addBuilding(prop, "TX-24-00003", {{"HUDMissingData", "XX"}});
    addUnit(prop, kHudBin, "101", {{"HUDMissingData", "X"}});
    addUnit(prop, kHudBin, "102");
    addUnit(other, "TX-24-00002", "101", {{"HUDMissingData", "X"}});
    addCertification(cert("101", {2024, 2, 1}), {{"HUDMissingData", "X"}});
    addCertification(cert("102", {2024, 2, 1}), {{"HUDMissingData", "XX"}});
    addCertification({other, "TX-24-00002", "101", {2024, 2, 1}, "MI"}, {{"HUDMissingData", "X"}});

    build(Build::MissingData, false, prop);
    EXPECT_EQ(column("SELECT * FROM [Property]", "PropName", Build::MissingData), QStringList{"Oak Court"});
    EXPECT_TRUE(target("SELECT * FROM [Buildings]", Build::MissingData).empty())
        << "its only building marked \"XX\" is not taken, nor the unmarked one";
    EXPECT_EQ(column("SELECT * FROM [Units]", "UnitID", Build::MissingData), QStringList{"101"});
    EXPECT_EQ(column("SELECT * FROM [UnitEvents]", "UnitID", Build::MissingData), QStringList{"101"});

    // Building the other property into the AllCertifications database takes only Pine Row's rows.
    // The MissingData database keeps its one property, so the two builds write separate databases.
    build(Build::AllCertifications, false, other);
    EXPECT_EQ(column("SELECT * FROM [Property]", "PropName"), QStringList{"Pine Row"});
    EXPECT_EQ(column("SELECT * FROM [Buildings]", "BldgNumber"), QStringList{"TX-24-00002"});
    EXPECT_EQ(column("SELECT * FROM [UnitEvents]", "PropNumber"), QStringList{QString::number(other)});
    EXPECT_EQ(target("SELECT * FROM [Property]", Build::MissingData).size(), 1u)
        << "a build of the other database leaves this one as it was";
}

// One certification per case, each in a unit of its own, all written by one build.
struct CertCase {
    const char* name;
    // Stored as the unit's isVacant. Many columns show Null or empty text for a vacant unit where
    // an occupied one shows X.
    bool vacant;
    QString type;
    // Laid over the certification's defaults. For the HUD program flags, 1 shows Yes and 2 or an
    // unset flag shows No. A program not taken shows its income status as Null, and an income
    // status of 4 shows OI.
    Fields source;
    // Student answers: 1 shows Yes, and a missing StudentUseCode then shows X, even when vacant. 2
    // shows No with the code Null. 3 shows X, or empty text when vacant. With no answer both
    // columns are Null, even when a code is stored.
    Expected shown;
    // Each pair adds one OtherProgram row. When the flag is 1: no rows shows None; every status
    // given shows Yes and No Missing Data; one missing status names that program. An empty program
    // name shows X and lists County Trust, State Bonds, the reverse of the order added. A flag of
    // 2 shows None whatever the rows.
    std::vector<std::pair<QString, db::Value>> programs = {};  // other programs: name, income status
};

// Rents: in an occupied unit a Null TenantRent or FederalIncomeDesignation shows X, money shows
// like $1,234.50 and dates as MM/dd/yy. In a vacant unit those stay Null. Types map to names such
// as MI to Move-In and R to Recertification; an unlisted type, or a lower-case mi, gives a Null
// name.
TEST_F(HudReportBuild, CertificationColumns) {
    // Rent assistance: a known source code shows with its text whatever the amount, even 0. An
    // amount with a missing or empty source shows X, but an empty source in a vacant unit stays
    // Null. No source and a zero amount give Null, and an unknown code such as 9 passes through as
    // stored.
    const db::Value null;
    // Income: a move-in copies AnnualIncome into HouseholdIncomeAtMostRecentQualificationDate and
    // NumOccupants into the size, replacing the stored 1 and 9. A FederalMaxEligibleIncome of 0 or
    // unset shows X. Move-outs and interim recertifications show no income columns. A vacant
    // self-certification without its dates shows X for them and Null income.
    const std::vector<CertCase> cases = {
        {"rents of an occupied unit",
         false,
         "MI",
         {{"TenantRent", null},
          {"UtilityAllowance", 0},
          {"GrossRent", 1234.5},
          {"LihtcQualificationDate", db::Value(QDate(2024, 3, 5))},
          {"FederalIncomeDesignation", null},
          {"NumOccupants", 3},
          {"HUDMissingData", "X"}},
         {{"EventName", "Move-In"},
          {"TenantRent", "X"},
          {"UtilityAllowance", "$0.00"},
          {"GrossRent", "$1,234.50"},
          {"LihtcQualificationDate", "03/05/24"},
          {"FederalIncomeDesignation", "X"},
          {"NumOccupants", "3"},
          {"HUDMissingData", "X"},
          {"EventType", "MI"}}},
        {"rents of a vacant unit",
         true,
         "MI",
         {{"TenantRent", null}, {"FederalIncomeDesignation", 60}},
         {{"TenantRent", "<null>"}, {"FederalIncomeDesignation", "60"}, {"LihtcQualificationDate", "<null>"}}},
        {"a type outside the list", false, "THIF", {}, {{"EventName", "<null>"}}},
        {"a type in lower case", false, "mi", {}, {{"EventName", "<null>"}}},
        {"a known source whatever the amount",
         false,
         "R",
         {{"SourcesOfFederalRentAssistance", "5"}, {"FederalRentAssistanceAmount", 0}},
         {{"EventName", "Recertification"},
          {"SourcesOfFederalRentAssistance", "5-HUD Housing Choice Voucher (HCV), tenant-based"}}},
        {"a known source in a vacant unit without amount",
         true,
         "R",
         {{"SourcesOfFederalRentAssistance", "8"}},
         {{"SourcesOfFederalRentAssistance", "8-Other Federal Rental Assistance"},
          {"FederalRentAssistanceAmount", "<null>"}}},
        {"an amount without source",
         true,
         "R",
         {{"FederalRentAssistanceAmount", 250}},
         {{"SourcesOfFederalRentAssistance", "X"}, {"FederalRentAssistanceAmount", "$250.00"}}},
        {"no source and no amount",
         false,
         "R",
         {{"FederalRentAssistanceAmount", 0}},
         {{"SourcesOfFederalRentAssistance", "<null>"}}},
        {"an empty source under an amount",
         false,
         "R",
         {{"SourcesOfFederalRentAssistance", ""}, {"FederalRentAssistanceAmount", 250}},
         {{"SourcesOfFederalRentAssistance", "X"}}},
        {"an empty source under an amount, vacant",
         true,
         "R",
         {{"SourcesOfFederalRentAssistance", ""}, {"FederalRentAssistanceAmount", 250}},
         {{"SourcesOfFederalRentAssistance", "<null>"}}},
        {"an unknown source under an amount",
         false,
         "R",
         {{"SourcesOfFederalRentAssistance", "9"}, {"FederalRentAssistanceAmount", 250}},
         {{"SourcesOfFederalRentAssistance", "9"}}},
        {"a move-in's income",
         false,
         "MI",
         {{"AnnualIncome", 23456.5},
          {"FederalMaxEligibleIncome", 0},
          {"NumOccupants", 2},
          {"HouseholdIncomeAtMostRecentQualificationDate", 1},
          {"HouseholdSizeAtMostRecentQualificationDate", 9}},
         {{"AnnualIncome", "$23,456.50"},
          {"HouseholdIncomeAtMostRecentQualificationDate", "$23,456.50"},
          {"FederalMaxEligibleIncome", "X"},
          {"HouseholdSizeAtMostRecentQualificationDate", "2"}}},
        {"a move-in's income in a vacant unit",
         true,
         "TI",
         {{"FederalMaxEligibleIncome", 41000}},
         {{"AnnualIncome", "<null>"},
          {"HouseholdIncomeAtMostRecentQualificationDate", "<null>"},
          {"HouseholdSizeAtMostRecentQualificationDate", "<null>"},
          {"FederalMaxEligibleIncome", "$41,000.00"}}},
        {"a recertification's qualification",
         false,
         "R",
         {{"AnnualIncome", 30000},
          {"NumOccupants", 4},
          {"HouseholdIncomeAtMostRecentQualificationDate", 21000},
          {"HouseholdSizeAtMostRecentQualificationDate", null}},
         {{"AnnualIncome", "$30,000.00"},
          {"HouseholdIncomeAtMostRecentQualificationDate", "$21,000.00"},
          {"HouseholdSizeAtMostRecentQualificationDate", "X"},
          {"FederalMaxEligibleIncome", "X"}}},
        {"a move-out has no income columns",
         false,
         "MO",
         {{"AnnualIncome", 30000}},
         {{"AnnualIncome", "<null>"},
          {"FederalMaxEligibleIncome", "<null>"},
          {"HouseholdIncomeAtMostRecentQualificationDate", "<null>"},
          {"HouseholdSizeAtMostRecentQualificationDate", "<null>"}}},
        {"an interim recertification has no income columns", false, "IR", {}, {{"AnnualIncome", "<null>"}}},
        {"a self-certification without its income certification",
         true,
         "SELF",
         {{"AnnualIncome", 500}},
         {{"EventName", "Self Certification"},
          {"EffectiveDateofMostRecentIncomeCertification", "X"},
          {"HouseholdSizeAtMostRecentIncomeCertification", "X"},
          {"AnnualIncome", "<null>"}}},
        {"a self-certification with its income certification",
         false,
         "SELF",
         {{"EffectiveDateofMostRecentIncomeCertification", db::Value(QDate(2023, 7, 4))},
          {"HouseholdSizeAtMostRecentIncomeCertification", 2}},
         {{"EffectiveDateofMostRecentIncomeCertification", "07/04/23"},
          {"HouseholdSizeAtMostRecentIncomeCertification", "2"}}},
        {"a student household without code",
         true,
         "R",
         {{"AllStudentHousehold", 1}},
         {{"AllStudentHousehold", "Yes"}, {"StudentUseCode", "X"}}},
        {"a student household with code",
         false,
         "R",
         {{"AllStudentHousehold", 1}, {"StudentUseCode", "3"}},
         {{"AllStudentHousehold", "Yes"}, {"StudentUseCode", "3"}}},
        {"no student answer",
         false,
         "R",
         {{"StudentUseCode", "3"}},
         {{"AllStudentHousehold", "<null>"}, {"StudentUseCode", "<null>"}}},
        {"not a student household",
         false,
         "R",
         {{"AllStudentHousehold", 2}, {"StudentUseCode", "3"}},
         {{"AllStudentHousehold", "No"}, {"StudentUseCode", "<null>"}}},
        {"neither student answer chosen", false, "R", {{"AllStudentHousehold", 3}}, {{"AllStudentHousehold", "X"}}},
        {"neither student answer chosen, vacant",
         true,
         "R",
         {{"AllStudentHousehold", 3}},
         {{"AllStudentHousehold", ""}}},
        {"programs and their income statuses",
         false,
         "R",
         {{"HUDTaxCredit", 1},
          {"HUDHOME", 1},
          {"HUDHOMEIncomeStatus", 2},
          {"HUDTaxExempt", 1},
          {"HUDTaxExemptIncomeStatus", null},
          {"HUDAHDP", 1},
          {"HUDAHDPIncomeStatus", 2},
          {"HUDCDBG", 1},
          {"HUDUSDA", 2}},
         {{"HUDTaxCredit", "Yes"},
          {"HUDHOME", "Yes"},
          {"HUDHOMEIncomeStatus", "60%"},
          {"HUDTaxExempt", "Yes"},
          {"HUDTaxExemptIncomeStatus", "X"},
          {"HUDAHDP", "Yes"},
          {"HUDAHDPIncomeStatus", "<null>"},
          {"HUDCDBG", "Yes"},
          {"HUDOtherHUD", "No"},
          {"HUDNationalHTF", "No"},
          {"HUDUSDA", "No"},
          {"HUDOtherStateLocal", "No"}}},
        {"programs not taken",
         true,
         "R",
         {{"HUDHOME", 2},
          {"HUDHOMEIncomeStatus", 1},
          {"HUDAHDP", 1},
          {"HUDAHDPIncomeStatus", 0},
          {"HUDTaxExempt", 1},
          {"HUDTaxExemptIncomeStatus", 4}},
         {{"HUDTaxCredit", "No"},
          {"HUDHOME", "No"},
          {"HUDHOMEIncomeStatus", "<null>"},
          {"HUDAHDPIncomeStatus", ""},
          {"HUDTaxExemptIncomeStatus", "OI"}}},
        {"other programs flagged without rows",
         false,
         "R",
         {{"HUDOtherPrograms", 1}},
         {{"HUDOtherPrograms", "None"}, {"HUDOtherProgramsMissing", "<null>"}}},
        {"other programs, one without income status",
         false,
         "R",
         {{"HUDOtherPrograms", 1}},
         {{"HUDOtherPrograms", "Yes"}, {"HUDOtherProgramsMissing", "Section 42 Plus"}},
         {{"State Bonds", "50%"}, {"Section 42 Plus", ""}}},
        {"other programs, every income status given",
         false,
         "R",
         {{"HUDOtherPrograms", 1}},
         {{"HUDOtherPrograms", "Yes"}, {"HUDOtherProgramsMissing", "No Missing Data"}},
         {{"State Bonds", "50%"}, {"County Trust", "60%"}}},
        {"other programs, one without name",
         false,
         "R",
         {{"HUDOtherPrograms", 1}},
         {{"HUDOtherPrograms", "X"}, {"HUDOtherProgramsMissing", "County Trust, State Bonds"}},
         {{"", "50%"}, {"State Bonds", db::Value()}, {"County Trust", ""}}},
        {"other programs not flagged",
         false,
         "R",
         {{"HUDOtherPrograms", 2}},
         {{"HUDOtherPrograms", "None"}, {"HUDOtherProgramsMissing", "<null>"}},
         {{"State Bonds", ""}}},
    };
    int n = 0;
    for (const CertCase& c : cases) {
        // Two-digit padding gives U01, U02 and so on. Each case gets a unit of its own, so
        // filtering by UnitID finds exactly its row; the third case, for instance, is U03.
        const QString unit = QStringLiteral("U%1").arg(++n, 2, 10, QLatin1Char('0'));
        addUnit(prop, kHudBin, unit, {{"isVacant", c.vacant}});
        const CertKey key = addCertification(cert(unit, {2024, 5, 1}, c.type), c.source);
        for (const auto& [name, status] : c.programs) {
            addOtherProgram(key, name, status);
        }
    }
    build();
    // The counter restarts so this loop rebuilds the same unit names in the same case order.
    n = 0;
    for (const CertCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString unit = QStringLiteral("U%1").arg(++n, 2, 10, QLatin1Char('0'));
        const auto found = target(QStringLiteral("SELECT * FROM [UnitEvents] WHERE [UnitID] = '%1'").arg(unit));
        ASSERT_EQ(found.size(), 1u);
        expectColumns(found[0], c.shown);
    }
}

// One member per case in a certification of its own unit.
struct MemberCase {
    const char* name;
    bool vacant;
    // Fields laid over the member's defaults; a MemberID given here also becomes the key the codes
    // use.
    Fields source;
    Expected shown;
    // Each code becomes one Race row, and each entry of the next list one Ethnicities row, keyed
    // to this member.
    QStringList races = {};
    QStringList ethnicities = {};
};

// A whole member shows its date as MM/dd/yy, the name as "Last, First", and the codes H, D and W
// as Head, Yes and White. In an occupied unit, an empty MemberID shows NONE, and missing answers
// and codes show X. In a vacant unit, 0000 stays, the date is Null, missing answers show empty
// text and the name ", ". An empty Disabled still shows X when vacant.
TEST_F(HudReportBuild, MemberColumns) {
    // Codes: lower-case h gives None Above, L gives Live In, ND gives No and TDR gives Did Not
    // Respond. A first name stored as X shows XXXX. NH and PO both map to the same Pacific
    // islander text.
    const db::Value null;
    // Two or more known race codes give Multi-Racial, as with A and ACH, TDR and W, or B, O and W.
    // Any unknown or lower-case code among them, such as MISSING, TDNR, w or h, gives empty text.
    const std::vector<MemberCase> cases = {
        {"a whole member",
         false,
         {{"MemberID", "1234"},
          {"DateOfBirth", db::Value(QDate(1985, 7, 4))},
          {"FullTimeStudent", 1},
          {"FirstName", "Ann"},
          {"LastName", "Lee"},
          {"Relationship", "H"},
          {"Disabled", "D"},
          {"HUDMissingData", ""}},
         {{"MemberID", "1234"},
          {"DateOfBirth", "07/04/85"},
          {"FullTimeStudent", "Yes"},
          {"TenantName", "Lee, Ann"},
          {"Relationship", "Head"},
          {"Disabled", "Yes"},
          {"HUDMissingData", ""},
          {"Race", "White"},
          {"Ethnicity", "No Respnse"}},
         {"W"},
         {"TDR"}},
        {"missing data of an occupied unit",
         false,
         {{"MemberID", ""}, {"FullTimeStudent", 3}, {"FirstName", "Ann"}, {"Relationship", ""}, {"Disabled", "MT"}},
         {{"MemberID", "NONE"},
          {"DateOfBirth", "X"},
          {"FullTimeStudent", "X"},
          {"TenantName", "XXXX, Ann"},
          {"Relationship", "X"},
          {"Disabled", "X"},
          {"Race", "X"},
          {"Ethnicity", "X"}}},
        {"missing data of a vacant unit",
         true,
         {{"MemberID", "0000"}, {"FullTimeStudent", 3}, {"Relationship", null}, {"Disabled", "MT"}},
         {{"MemberID", "0000"},
          {"DateOfBirth", "<null>"},
          {"FullTimeStudent", ""},
          {"TenantName", ", "},
          {"Relationship", ""},
          {"Disabled", ""},
          {"Race", ""},
          {"Ethnicity", ""}}},
        {"no disability answer, vacant",
         true,
         {{"LastName", "Lee"}, {"Disabled", ""}, {"FullTimeStudent", 2}},
         {{"Disabled", "X"}, {"TenantName", "Lee, "}, {"FullTimeStudent", "No"}}},
        {"first name missing",
         false,
         {{"LastName", "Lee"}, {"Relationship", "h"}, {"FullTimeStudent", 7}, {"Disabled", "TDR"}},
         {{"TenantName", "Lee, XXXX"},
          {"Relationship", "None Above"},
          {"FullTimeStudent", "<null>"},
          {"Disabled", "Did Not Respond"}},
         {"B", "W"},
         {"H", "PR"}},
        {"both names missing",
         false,
         {{"Relationship", "L"}, {"Disabled", "ND"}},
         {{"TenantName", "XXXX, XXXX"}, {"Relationship", "Live In"}, {"Disabled", "No"}, {"Race", "Multi-Racial"}},
         {"A", "ACH"},
         {"N"}},
        {"a name stored as X",
         true,
         {{"FirstName", "X"}, {"LastName", "Lee"}},
         {{"TenantName", "Lee, XXXX"}, {"Race", "Multi-Racial"}, {"Ethnicity", "Not Hisp/Latino"}},
         {"TDR", "W"},
         {"N"}},
        {"Pacific islander group code",
         false,
         {},
         {{"Race", "Pac Islndr Othr"}, {"Ethnicity", "Mex/MexAmer/Chic"}},
         {"NH"},
         {"MAC"}},
        {"Pacific islander other", false, {}, {{"Race", "Pac Islndr Othr"}}, {"PO"}},
        {"an unknown code", false, {}, {{"Race", ""}, {"Ethnicity", ""}}, {"MISSING"}, {"h"}},
        {"an unknown first code", false, {}, {{"Race", ""}}, {"TDNR", "W"}},
        {"a lower-case code", false, {}, {{"Race", ""}}, {"w"}},
        {"three codes", false, {}, {{"Race", "Multi-Racial"}}, {"B", "O", "W"}},
        {"an unknown code among three", false, {}, {{"Race", ""}}, {"MISSING", "O", "W"}},
    };
    int n = 0;
    for (const MemberCase& c : cases) {
        const QString unit = QStringLiteral("M%1").arg(++n, 2, 10, QLatin1Char('0'));
        addUnit(prop, kHudBin, unit, {{"isVacant", c.vacant}});
        const CertKey key = addCertification(cert(unit, {2024, 5, 1}, "R"));
        // Member ids default to m1, m2 and so on. A case that sets MemberID replaces the default,
        // so the key returned by addMember matches the stored row and the code rows repeat it.
        QString memberID = QStringLiteral("m%1").arg(n);
        for (const auto& [field, value] : c.source) {
            memberID = field == QLatin1String("MemberID") ? value.toString() : memberID;
        }
        const MemberKey member = addMember(key, memberID, 1, c.source);
        for (const QString& code : c.races) {
            addCode("Race", member, code);
        }
        for (const QString& code : c.ethnicities) {
            // addCode writes the Ethnicity column for any table name other than Race.
            addCode("Ethnicities", member, code);
        }
    }
    build();
    n = 0;
    for (const MemberCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString unit = QStringLiteral("M%1").arg(++n, 2, 10, QLatin1Char('0'));
        const auto found = target(QStringLiteral("SELECT * FROM [Members] WHERE [UnitNumber] = '%1'").arg(unit));
        ASSERT_EQ(found.size(), 1u);
        expectColumns(found[0], c.shown);
    }
}

// Members added as 3, 1, 2 come out in HUD_MemberNumber order: Head, Spouse, Live In. In this
// MissingData build unmarked members still follow their marked certification, while the 2023
// certification's member is left out. Unit 102's certification adds no members, and EventDate
// reads back as 2024-05-01.
TEST_F(HudReportBuild, MembersFollowTheirCertificationInMemberOrder) {
    addUnit(prop, kHudBin, "101");
    addUnit(prop, kHudBin, "102");
    const CertKey household = addCertification(cert("101", {2024, 5, 1}), {{"HUDMissingData", "X"}});
    addCertification(cert("102", {2024, 5, 1}), {{"HUDMissingData", "X"}});
    addMember(household, "3333", 3, {{"Relationship", "L"}});
    addMember(household, "1111", 1, {{"Relationship", "H"}, {"HUDMissingData", "X"}});
    addMember(household, "2222", 2, {{"Relationship", "S"}});
    addMember(addCertification(cert("101", {2023, 5, 1}), {{"HUDMissingData", "X"}}), "9999", 1);  // not of the year
    build(Build::MissingData);
    const auto members = target("SELECT * FROM [Members] ORDER BY rowid", Build::MissingData);
    ASSERT_EQ(members.size(), 3u) << "the certification of unit 102 has no members";
    EXPECT_EQ(column("SELECT * FROM [Members] ORDER BY rowid", "Relationship", Build::MissingData),
              (QStringList{"Head", "Spouse", "Live In"}));
    EXPECT_EQ(column("SELECT * FROM [Members] ORDER BY rowid", "HUDMissingData", Build::MissingData),
              (QStringList{"X", "<null>", "<null>"}));
    EXPECT_EQ(shown(members[0].at("EventDate")), "2024-05-01");
}

// A unique index on PropName makes the second Oak Court (TX-P9) fail. Only that property is left
// out, while Pine Row and the unit still arrive. The block ends the connection's scope before the
// build runs.
TEST_F(HudReportBuild, ARowTheDatabaseRefusesIsLeftOutAndTheOthersStay) {
    addProperty("Oak Court", "TX-P9");
    addProperty("Pine Row", "TX-P2");
    addUnit(prop, kHudBin, "101");
    {
        db::Database hud = reportdb::open(reportdb::Which::HUDAll);
        hud.execute("CREATE UNIQUE INDEX [OneName] ON [Property] ([PropName])");
    }
    build();
    EXPECT_EQ(column("SELECT * FROM [Property] ORDER BY [PropNumber]", "ProjectID"), (QStringList{"TX-P1", "TX-P2"}));
    EXPECT_EQ(column("SELECT * FROM [Units]", "UnitID"), QStringList{"101"});
}

// A first build fills Units. The build with year 20x4 then throws AppError with TypeMismatch and
// leaves no rows of the earlier build.
TEST_F(HudReportBuild, AHudYearThatIsNoYearFailsAndLeavesTheDatabaseEmpty) {
    addUnit(prop, kHudBin, "101");
    build();
    ASSERT_FALSE(target("SELECT * FROM [Units]").empty());
    try {
        build(Build::AllCertifications, true, 0, "20x4");
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number, err::TypeMismatch);
    }
    EXPECT_TRUE(target("SELECT * FROM [Units]").empty());
}

}  // namespace
