// The missing-information list of small report files: what each missing item adds, where a value
// counts as present, the complete rows, and the order of properties, buildings, units and
// certifications.
#include <functional>

#include "validation_fixture.h"

namespace {

using validation::isLocatableProblem;
using validation::isProblemRow;

// The BIN of the single building most cases create; it reappears verbatim in the expected "BIN:"
// rows.
const QString kBin = QStringLiteral("CA-24-00001");

// Every test works on one fresh ValidationFile in the base fixture's folder and reads its list
// through run(), rows() or problems().
class ValidationChecks : public HudTest {
protected:
    ValidationFile f{folder};
};

// ---- the property, its affiliates and totals ------------------------------------------------------

struct PropertyCase {
    const char* name;
    Fields property;                 // property columns replaced
    Fields owner, partner, company;  // affiliate columns replaced (linked instead of the property's own)
    // Expected problem rows as where|location|information texts, in the order the list gives them,
    // with the property's start row left out.
    QStringList problems;
};

// Empty text and NULL count as missing, while blank text and a zero total count as present; a zero
// or NULL owner, partner or company number instead yields one "No ... Identified" row, and a
// partner number that matches no record yields nothing. Expected items follow the list's own
// order, not the order the columns are named here: in CountyAndTaxID the tax ID precedes the
// county. A NULL name leaves the first column of its row empty.
const PropertyCase kPropertyCases[] = {
    {"Complete", {}, {}, {}, {}, {}},
    {"EmptyTextAndNullAreMissing",
     {{"PropSiteCity", ""}, {"PropSiteZip", nullptr}},
     {},
     {},
     {},
     {"Oak|Property Information|Property City", "Oak|Property Information|Property Zip Code"}},
    {"BlanksArePresent", {{"PropSiteContact", "   "}, {"MinSetAsideElection", "  "}}, {}, {}, {}, {}},
    {"CountyAndTaxID",
     {{"PropDisplayedName", nullptr}, {"PropTaxIDNumber", ""}},
     {},
     {},
     {},
     {"Oak|Property Information|Property Tax ID Number:", "Oak|Property Information|Property County"}},
    {"ComplianceAndPreparer",
     {{"PropComplianceEmail", nullptr}, {"ReportPrepedBy", ""}, {"PrepedByPhone", nullptr}},
     {},
     {},
     {},
     {"Oak|Property Information|Monitoring/Compliance Contact E-Mail Address",
      "Oak|Property Information|Report Prepared By", "Oak|Property Information|Preparer's Phone"}},
    {"NameNullLeavesTheFirstColumnEmpty", {{"PropName", nullptr}}, {}, {}, {}, {"|Property Information|Property Name"}},
    {"OwnerNumberZero", {{"PropOwnerNumber", 0}}, {}, {}, {}, {"Oak|Owner Information|No Owner Identified"}},
    {"OwnerNumberNull", {{"PropOwnerNumber", nullptr}}, {}, {}, {}, {"Oak|Owner Information|No Owner Identified"}},
    {"PartnerNumberOfNoRecordPasses", {{"PropGpNumber", 999}}, {}, {}, {}, {}},
    {"NoPartnerNoCompany",
     {{"PropGpNumber", 0}, {"PropMngmntNumber", nullptr}},
     {},
     {},
     {},
     {"Oak|Management Information|No General Partner Identified",
      "Oak|Management Information|No Management Company Identified"}},
    {"TotalZeroIsPresent", {{"PropTotalBldgs", 0}, {"TotalUnitsQualTaxCreditLastYr", 0}}, {}, {}, {}, {}},
    {"TotalsAndElectionMissing",
     {{"PropTotalBldgs", nullptr}, {"TotalTaxCreditUnits", nullptr}, {"MinSetAsideElection", ""}},
     {},
     {},
     {},
     {"Oak|Bldgs/Units & Set Asides|Total Buildings in the Project",
      "Oak|Bldgs/Units & Set Asides|Total Tax Credit Units at ALLOCATION",
      "Oak|Bldgs/Units & Set Asides|Minimum Set Aside For This Project:"}},
    {"OwnerWithNothing",
     {},
     {{"PropLegalOwner", nullptr},
      {"PropOwnerAdd1", ""},
      {"PropOwnerCity", nullptr},
      {"PropOwnerState", ""},
      {"PropOwnerZip", nullptr},
      {"PropOwnerEMail", ""}},
     {},
     {},
     {"Oak|Owner Information|Owner Legal Name", "Oak|Owner Information|Owner Address",
      "Oak|Owner Information|Owner City", "Oak|Owner Information|Owner State", "Oak|Owner Information|Owner Zip Code",
      "Oak|Owner Information|Owner E-Mail Address"}},
    {"OwnerPhoneAndFaxAreNotAskedFor", {}, {{"PropOwnerPh1", ""}, {"PropOwnerFax", nullptr}}, {}, {}, {}},
    {"PartnerWithNothing",
     {},
     {},
     {{"PropGeneralPartner", ""},
      {"PropGPAdd1", ""},
      {"PropGPCity", ""},
      {"PropGPState", ""},
      {"PropGPZip", ""},
      {"PropGPPh1", ""},
      {"PropGPFax", ""},
      {"PropGPEMail", ""}},
     {},
     {"Oak|Management Information|General Partner Name", "Oak|Management Information|General Partner Address",
      "Oak|Management Information|General Partner City", "Oak|Management Information|General Partner State",
      "Oak|Management Information|General Partner Zip Code", "Oak|Management Information|General Partner Phone #1",
      "Oak|Management Information|General Partner Fax #", "Oak|Management Information|General Partner E-Mail Address"}},
    {"CompanyPhoneAndFax",
     {},
     {},
     {},
     {{"PropMngmntPh1", nullptr}, {"PropMngmntFax", ""}},
     {"Oak|Management Information|Management Agent Phone #1", "Oak|Management Information|Management Agent Fax #"}},
};

class PropertyChecks : public ValidationChecks, public ::testing::WithParamInterface<PropertyCase> {};

TEST_P(PropertyChecks, ListTheMissingItemsInTableOrder) {
    const PropertyCase& c = GetParam();
    Fields property = c.property;
    // The helper's return value replaces any number the case put in the property columns, so the
    // property links the new record.
    if (!c.owner.empty()) property["PropOwnerNumber"] = f.owner(c.owner);
    if (!c.partner.empty()) property["PropGpNumber"] = f.partner(c.partner);
    if (!c.company.empty()) property["PropMngmntNumber"] = f.company(c.company);
    // Only the replaced property columns can be incomplete; the complete building, unit and
    // certification keep their own sections free of items.
    const int prop = f.completeProperty("Oak", property);
    f.completeBuilding(prop, kBin);
    f.unit(prop, kBin, "101");
    f.completeCertification(prop, kBin, "101", "2024-03-01");

    const validation::ValidationResult result = f.run();
    QStringList problems;
    bool complete = false;
    for (const validation::Row& row : result.rows) {
        // The "#### START NEW PROPERTY" row counts as a problem row, so it is skipped here.
        if (isProblemRow(row) && !validation::isPropertyHeaderRow(row)) {
            problems << rowText(row);
        }
        // The complete row must appear exactly when the case expects no items; the third check
        // compares the two.
        complete = complete || row.information == QLatin1String(" Property Information Complete");
    }
    EXPECT_EQ(problems, c.problems);
    EXPECT_EQ(result.problemFound, !c.problems.isEmpty());
    EXPECT_EQ(complete, c.problems.isEmpty());
}

// Prints the case by its name in gtest failure output.
void PrintTo(const PropertyCase& c, std::ostream* os) { *os << c.name; }

INSTANTIATE_TEST_SUITE_P(Cases, PropertyChecks, ::testing::ValuesIn(kPropertyCases),
                         [](const auto& info) { return info.param.name; });

// ---- buildings, units and certifications ----------------------------------------------------------

struct BelowCase {
    const char* name;
    // Builds below the complete property `prop`.
    std::function<void(ValidationFile&, int prop)> build;
    // Compared with f.problems(), so each text keeps the leading spaces of its first column: four
    // in the building section, eight in the unit section, and an empty first column for a
    // certification.
    QStringList problems;
};

// Each case builds under a complete property. Certification rows carry the head of household as
// their location, "No Tenant Listed" when it is NULL and an empty column when it is empty text;
// the income item names the event type and ends in a space. Which items a certification needs
// depends on its event type and, for move-ins and interims, on its unit type.
const BelowCase kBelowCases[] = {
    {"NoBuildings", [](ValidationFile&, int) {}, {"    Prop: Oak|None|No Buildings Identified"}},
    {"NoUnits",
     [](ValidationFile& f, int prop) { f.completeBuilding(prop, kBin); },
     {"        BIN: CA-24-00001|None|No Units Identified"}},
    {"NoCertifications",
     [](ValidationFile& f, int prop) {
         f.completeBuilding(prop, kBin);
         f.unit(prop, kBin, "101");
     },
     {"|None|No Units Events Identified"}},
    {"BuildingZipAndVacantCount",
     [](ValidationFile& f, int prop) {
         f.completeBuilding(prop, kBin, {{"BldgZip", nullptr}, {"TotalVacantTaxCreditUnits", nullptr}});
         f.unit(prop, kBin, "101");
         f.completeCertification(prop, kBin, "101", "2024-03-01");
     },
     {"    BIN: CA-24-00001|Building Information|Building Zip Code",
      "    BIN: CA-24-00001|Building Information|Total Tax Credit Units VACANT at The Year Ending END_DATE"}},
    {"BuildingBlanksAndZerosArePresent",
     [](ValidationFile& f, int prop) {
         f.completeBuilding(prop, kBin, {{"BldgCity", "   "}, {"TotalVacantTaxCreditUnits", 0}, {"TotalUnits", 0}});
         f.unit(prop, kBin, "101");
         f.completeCertification(prop, kBin, "101", "2024-03-01");
     },
     {}},
    {"BuildingWithNothing",
     [](ValidationFile& f, int prop) {
         // A plain building with an empty BIN and its city and zip blanked lists ten items, each
         // under "BIN: " with nothing after it.
         f.building(prop, "", {{"BldgCity", ""}, {"BldgZip", nullptr}});
         f.unit(prop, "", "101");
         f.completeCertification(prop, "", "101", "2024-03-01");
     },
     {"    BIN: |Building Information|BIN #", "    BIN: |Building Information|Date Placed in Service",
      "    BIN: |Building Information|Building City", "    BIN: |Building Information|Building Zip Code",
      "    BIN: |Building Information|Total Units in the Building",
      "    BIN: |Building Information|Total Tax Credit Units at ALLOCATION",
      "    BIN: |Building Information|Total Units Currently QUALIFIED as Tax Credit Units",
      "    BIN: |Building Information|Total Units QUALIFIED as Tax Credit Units in The Previous Year",
      "    BIN: |Building Information|Total Tax Credit Units VACANT at The Year Ending END_DATE",
      "    BIN: |Building Information|Total Tax Credit Units OCCUPIED at Year Ending END_DATE"}},
    {"UnitBedroomsAndFootage",
     [](ValidationFile& f, int prop) {
         f.completeBuilding(prop, kBin);
         f.unit(prop, kBin, "101", {{"NumOfBedrooms", nullptr}, {"SquareFootage", nullptr}});
         // Zero bedrooms counts as present, so unit 102 adds nothing and only unit 101's two items
         // appear.
         f.unit(prop, kBin, "102", {{"NumOfBedrooms", 0}});
         f.completeCertification(prop, kBin, "101", "2024-03-01");
         f.completeCertification(prop, kBin, "102", "2024-03-01");
     },
     {"        BIN: CA-24-00001|101|# of Bedrooms", "        BIN: CA-24-00001|101|Square Footage"}},
    {"MoveInOnALowIncomeUnit",
     [](ValidationFile& f, int prop) {
         f.completeBuilding(prop, kBin);
         f.unit(prop, kBin, "101");
         // With the certification's default unit type, all four items are required; the same
         // move-in on "MR" further down asks for neither rent nor income.
         f.completeCertification(prop, kBin, "101", "2024-03-01", "MI",
                                 {{"NumOccupants", nullptr},
                                  {"TenantRent", nullptr},
                                  {"UtilityAllowance", nullptr},
                                  {"AnnualIncome", nullptr}});
     },
     {"|Ruiz|Family Size", "|Ruiz|Tenant Rent", "|Ruiz|Utility Allowance",
      "|Ruiz|Gross Annual Income at 'Move In' event "}},
    {"TransferInAndInitialNameTheirType",
     [](ValidationFile& f, int prop) {
         f.completeBuilding(prop, kBin);
         f.unit(prop, kBin, "101");
         // Event number 2 keeps this transfer-in apart from the initial certification on the same
         // unit, and the higher number is listed first.
         f.completeCertification(prop, kBin, "101", "2024-03-01", "TI",
                                 {{"AnnualIncome", nullptr}, {"EventNumber", 2}});
         f.completeCertification(prop, kBin, "101", "2023-03-01", "IC", {{"AnnualIncome", nullptr}});
     },
     {"|Ruiz|Gross Annual Income at 'Transfer In' event ",
      "|Ruiz|Gross Annual Income at 'Initial Certification' event "}},
    {"MoveInOnAnotherUnitTypeNeedsNameAndTypeOnly",
     [](ValidationFile& f, int prop) {
         f.completeBuilding(prop, kBin);
         f.unit(prop, kBin, "101");
         // A move-in on an "MR" unit is asked only for the tenant name and unit type, and both are
         // present here.
         f.completeCertification(prop, kBin, "101", "2024-03-01", "MI",
                                 {{"UnitType", "MR"}, {"TenantRent", nullptr}, {"AnnualIncome", nullptr}});
     },
     {}},
    {"RecertificationOnAnyUnitType",
     [](ValidationFile& f, int prop) {
         f.completeBuilding(prop, kBin);
         f.unit(prop, kBin, "101");
         // A recertification asks for the allowance and income even on an "MR" unit.
         f.completeCertification(prop, kBin, "101", "2024-03-01", "R",
                                 {{"UnitType", "MR"}, {"AnnualIncome", nullptr}, {"UtilityAllowance", nullptr}});
     },
     {"|Ruiz|Utility Allowance", "|Ruiz|Gross Annual Income at 'Recertification' event "}},
    {"InterimOnALowIncomeUnitOnly",
     [](ValidationFile& f, int prop) {
         f.completeBuilding(prop, kBin);
         f.unit(prop, kBin, "101");
         f.unit(prop, kBin, "102");
         // Unit 101's interim on "MR" adds nothing; only unit 102's interim, on the default type,
         // lists its income.
         f.completeCertification(prop, kBin, "101", "2024-03-01", "IR",
                                 {{"UnitType", "MR"}, {"AnnualIncome", nullptr}});
         f.completeCertification(prop, kBin, "102", "2024-03-01", "IR", {{"AnnualIncome", nullptr}});
     },
     {"|Ruiz|Gross Annual Income at 'Interim Certification' event "}},
    {"NoHeadOfHousehold",
     [](ValidationFile& f, int prop) {
         f.completeBuilding(prop, kBin);
         f.unit(prop, kBin, "101");
         f.unit(prop, kBin, "102");
         // A NULL head gives the location "No Tenant Listed" and an empty head an empty location,
         // and both list the name and the rent.
         f.completeCertification(prop, kBin, "101", "2024-03-01", "IC",
                                 {{"HeadHoushold", nullptr}, {"TenantRent", nullptr}});
         f.completeCertification(prop, kBin, "102", "2024-03-01", "IC",
                                 {{"HeadHoushold", ""}, {"TenantRent", nullptr}});
     },
     {"|No Tenant Listed|Tenant Name", "|No Tenant Listed|Tenant Rent", "||Tenant Name", "||Tenant Rent"}},
    {"StatusChangeNeedsItsUnitTypeOnly",
     [](ValidationFile& f, int prop) {
         f.completeBuilding(prop, kBin);
         f.unit(prop, kBin, "101");
         // The status change lists only its unit type, although its name and rent are NULL too.
         f.completeCertification(prop, kBin, "101", "2024-03-01", "Status Change",
                                 {{"UnitType", nullptr}, {"HeadHoushold", nullptr}, {"TenantRent", nullptr}});
     },
     {"|No Tenant Listed|Unit Type"}},
    {"OtherTypesAndLowerCaseCodesNeedNameAndType",
     [](ValidationFile& f, int prop) {
         f.completeBuilding(prop, kBin);
         f.unit(prop, kBin, "101");
         // The lower-case "mi" is not handled as a move-in, so like "MO" and "SELF" it needs only
         // a name and a type; only the "SELF" certification, with its empty type, adds an item.
         f.completeCertification(prop, kBin, "101", "2024-03-01", "mi", {{"TenantRent", nullptr}});
         f.completeCertification(prop, kBin, "101", "2024-04-01", "MO",
                                 {{"TenantRent", nullptr}, {"AnnualIncome", nullptr}, {"EventNumber", 2}});
         f.completeCertification(prop, kBin, "101", "2024-05-01", "SELF",
                                 {{"UnitType", ""}, {"TenantRent", nullptr}, {"EventNumber", 3}});
     },
     {"|Ruiz|Unit Type"}},
    {"SetAsideAndOldCertificationsAreChecked",
     [](ValidationFile& f, int prop) {
         f.completeBuilding(prop, kBin);
         f.unit(prop, kBin, "101");
         // Neither the set-aside flag nor a date years back exempts a certification from the
         // check.
         f.completeCertification(prop, kBin, "101", "2019-03-01", "R",
                                 {{"IncAvgNotActive", true}, {"TenantRent", nullptr}});
     },
     {"|Ruiz|Tenant Rent"}},
    {"ZerosArePresent",
     [](ValidationFile& f, int prop) {
         f.completeBuilding(prop, kBin);
         f.unit(prop, kBin, "101");
         // Zero occupants, income and rent all count as present.
         f.completeCertification(prop, kBin, "101", "2024-03-01", "MI",
                                 {{"NumOccupants", 0}, {"AnnualIncome", 0.0}, {"TenantRent", 0.0}});
     },
     {}},
};

class BelowProperty : public ValidationChecks, public ::testing::WithParamInterface<BelowCase> {};

TEST_P(BelowProperty, ListsTheMissingItems) {
    const BelowCase& c = GetParam();
    // A complete property keeps the property section free of items, so only rows from the build
    // function can be listed.
    c.build(f, f.completeProperty("Oak"));
    const validation::ValidationResult result = f.run();
    EXPECT_EQ(f.problems(), c.problems);
    EXPECT_EQ(result.problemFound, !c.problems.isEmpty());
}

void PrintTo(const BelowCase& c, std::ostream* os) { *os << c.name; }

INSTANTIATE_TEST_SUITE_P(Cases, BelowProperty, ::testing::ValuesIn(kBelowCases),
                         [](const auto& info) { return info.param.name; });

// ---- the whole list ------------------------------------------------------------------------------

TEST_F(ValidationChecks, CompletePropertiesAreListedByNameWithTheirCompleteRows) {
    // Beech Court is created first and gets CA-24-00001, and Alder Row second with CA-24-00002,
    // yet the expected list puts Alder Row first: properties are ordered by name, not by creation.
    f.completeFile("Beech Court");
    f.completeFile("Alder Row");
    // The thirteen rows of one complete property, with %1 for its name and %2 for its building's
    // BIN; each section's title row has its third column filled when the section is complete.
    const QStringList property = {
        "#### START NEW PROPERTY #######|###############|#############################",
        "PROPERTY INFORMATION|PROPERTY| PROPERTY INFORMATION",
        "%1|| Property Information Complete",
        "||",
        "---BUILDING INFORMATION|BUILDINGS| BUILDING INFORMATION",
        "    BIN: %2|Building Information| Information Complete",
        "||",
        "------UNIT INFORMATION|UNIT ID| UNIT INFORMATION",
        "        BIN: %2|101| Information Complete",
        "----------UNIT EVENTS|TENANT| UNIT EVENT INFORMATION",
        "|| Event Information Complete",
        "||",
        "||",
    };
    QStringList expected;
    for (const auto& [name, bin] : {std::pair{"Alder Row", "CA-24-00002"}, std::pair{"Beech Court", "CA-24-00001"}}) {
        for (const QString& row : property) {
            // replace works in place, so each template row is copied first to keep it intact for
            // the second property.
            expected << QString(row).replace("%1", name).replace("%2", bin);
        }
    }
    const validation::ValidationResult result = f.run();
    EXPECT_EQ(f.rows(), expected);
    EXPECT_FALSE(result.problemFound);
}

TEST_F(ValidationChecks, AFileWithoutPropertiesListsNothing) {
    const validation::ValidationResult result = f.run();
    // Not even a start row is written when the file holds no property.
    EXPECT_TRUE(result.rows.empty());
    EXPECT_FALSE(result.problemFound);
}

// A missing building or unit is a problem but leaves its property or building complete; a missing
// certification leaves the unit's certifications incomplete.
TEST_F(ValidationChecks, MissingBuildingsUnitsAndCertificationsAndTheCompleteRows) {
    const int bare = f.completeProperty("Bare");
    const int oak = f.completeProperty("Oak");
    f.completeBuilding(oak, kBin);
    const QStringList rows = f.rows();
    // Bare's block is its first eight rows: the property row still reads complete, while its
    // building title has an empty third column and is followed by one "No Buildings Identified"
    // row.
    const QStringList bareRows = rows.mid(0, 8);
    EXPECT_EQ(bareRows, (QStringList{"#### START NEW PROPERTY #######|###############|#############################",
                                     "PROPERTY INFORMATION|PROPERTY| PROPERTY INFORMATION",
                                     "Bare|| Property Information Complete", "||", "---BUILDING INFORMATION|BUILDINGS|",
                                     "    Prop: Bare|None|No Buildings Identified", "||", "||"}));
    // Oak's block starts at row 8 with the start row, property title, complete row, blank row and
    // building title, so row 13 is the building's complete row; the unit section below again has
    // an empty title and one "No Units Identified" row.
    EXPECT_EQ(rows.mid(13), (QStringList{"    BIN: CA-24-00001|Building Information| Information Complete", "||",
                                         "------UNIT INFORMATION|UNIT ID|",
                                         "        BIN: CA-24-00001|None|No Units Identified", "||", "||"}));
    // Guards the comparisons above against both properties having been given the same number.
    EXPECT_NE(bare, oak);
}

TEST_F(ValidationChecks, UnitsComeInTextOrderAndCertificationsByNumberDownwards) {
    const int prop = f.completeProperty("Oak");
    f.completeBuilding(prop, kBin);
    // Created in the order "9", "10", "2" and expected as "10", "2", "9": unit IDs are compared as
    // text, not as numbers.
    for (const char* unitID : {"9", "10", "2"}) {
        f.unit(prop, kBin, unitID);
        // Every certification lacks its rent, so each unit contributes one "Tenant Rent" row whose
        // unit ID records the unit order.
        f.completeCertification(prop, kBin, unitID, "2024-03-01", "R", {{"TenantRent", nullptr}});
    }
    for (int number : {3, 1, 2}) {
        // On unit 2 these take event numbers 4, 2 and 3 for tenants 3, 1 and 2; each lacks its
        // income, giving one row per certification located at its tenant, so descending numbers
        // yield Tenant 3, Tenant 2, Tenant 1.
        f.completeCertification(prop, kBin, "2", QStringLiteral("2023-0%1-01").arg(number), "R",
                                {{"EventNumber", number + 1},
                                 {"HeadHoushold", QStringLiteral("Tenant %1").arg(number)},
                                 {"AnnualIncome", nullptr}});
    }
    QStringList units, tenants;
    for (const validation::Row& row : f.run().rows) {
        if (row.information == QLatin1String("Tenant Rent")) {
            units << row.place.unitID;
        }
        if (row.location.startsWith(QLatin1String("Tenant "))) {
            tenants << row.location;
        }
    }
    EXPECT_EQ(units, (QStringList{"10", "2", "9"}));
    EXPECT_EQ(tenants, (QStringList{"Tenant 3", "Tenant 2", "Tenant 1"}));
}

// Three certifications, one lacking its rent: one title row, one problem, no complete row.
TEST_F(ValidationChecks, OneCompleteRowForAllTheUnitsCertifications) {
    const int prop = f.completeProperty("Oak");
    f.completeBuilding(prop, kBin);
    f.unit(prop, kBin, "101");
    // Without an EventNumber replacement, the certification keeps the fixture's default, which
    // shows as 1 in RowsCarryTheirPlaceOnTheHomePage; the next two take 2 and 3.
    f.completeCertification(prop, kBin, "101", "2022-03-01", "R");
    f.completeCertification(prop, kBin, "101", "2023-03-01", "R", {{"EventNumber", 2}, {"TenantRent", nullptr}});
    f.completeCertification(prop, kBin, "101", "2024-03-01", "R", {{"EventNumber", 3}});
    const QStringList rows = f.rows();
    EXPECT_EQ(rows.count("----------UNIT EVENTS|TENANT| UNIT EVENT INFORMATION"), 1);
    EXPECT_EQ(rows.count("|Ruiz|Tenant Rent"), 1);
    // One incomplete certification keeps the shared complete row off, though two of the three are
    // complete.
    EXPECT_EQ(rows.count("|| Event Information Complete"), 0);
    // The unit's own record has nothing missing, so its complete row stays.
    EXPECT_EQ(rows.count("        BIN: CA-24-00001|101| Information Complete"), 1);
}

// A unit identifier used in two buildings: each building lists its own unit with that unit's own
// certifications.
TEST_F(ValidationChecks, EachBuildingListsItsOwnUnitsAndTheirCertifications) {
    const int prop = f.completeProperty("Oak");
    for (const QString& bin : {kBin, QStringLiteral("CA-24-00002")}) {
        f.completeBuilding(prop, bin);
        f.unit(prop, bin, "101");
    }
    // Only the second building's certification lacks its rent, so the single rent row must name
    // "Other", not "First".
    f.completeCertification(prop, kBin, "101", "2024-03-01", "R", {{"HeadHoushold", "First"}});
    f.completeCertification(prop, "CA-24-00002", "101", "2024-03-01", "R",
                            {{"HeadHoushold", "Other"}, {"TenantRent", nullptr}});
    QStringList seen;
    for (const validation::Row& row : f.run().rows) {
        // The building's complete row has the same text, and only unit rows carry a unit ID, so
        // the check keeps to unit rows.
        if (row.information == QLatin1String(" Information Complete") && !row.place.unitID.isEmpty()) {
            seen << row.where.trimmed() + QLatin1Char('/') + row.location;
        }
        if (row.information == QLatin1String("Tenant Rent")) {
            seen << QStringLiteral("rent:") + row.location;
        }
    }
    // Both unit rows come before the rent row because the list holds all unit rows of the property
    // in one section, ahead of all certification rows.
    EXPECT_EQ(seen, (QStringList{"BIN: CA-24-00001/101", "BIN: CA-24-00002/101", "rent:Other"}));
}

// The list's own texts tell problems from the rest; the "#" of "# of Bedrooms" keeps the search off it.
TEST_F(ValidationChecks, RowsAreToldApartByTheirTexts) {
    struct Kind {
        validation::Row row;
        bool problem, header, locatable;
    };
    // The start row is both a problem row and a header row, which is why the loops elsewhere skip
    // headers; of the two problem items, only the property one is locatable; section titles,
    // complete rows and blank rows are none of the three.
    const Kind kinds[] = {
        {{"#### START NEW PROPERTY #######", "###############", "#############################", {}},
         true,
         true,
         false},
        {{"PROPERTY INFORMATION", "PROPERTY", " PROPERTY INFORMATION", {}}, false, false, false},
        {{"---BUILDING INFORMATION", "BUILDINGS", "", {}}, false, false, false},
        {{"Oak", "Property Information", "Property Address", {}}, true, false, true},
        {{"        BIN: CA-24-00001", "101", "# of Bedrooms", {}}, true, false, false},
        {{"Oak", "", " Property Information Complete", {}}, false, false, false},
        {{"", "", "", {}}, false, false, false},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(rowText(k.row).toStdString());
        EXPECT_EQ(isProblemRow(k.row), k.problem);
        EXPECT_EQ(validation::isPropertyHeaderRow(k.row), k.header);
        EXPECT_EQ(isLocatableProblem(k.row), k.locatable);
    }
}

// Each row knows the property, building, unit and certification it belongs to and the editor that
// completes it.
TEST_F(ValidationChecks, RowsCarryTheirPlaceOnTheHomePage) {
    using validation::Editor;
    // Oak lacks a city, an owner, a partner and total units; its building lacks a zip; unit 101
    // lacks footage and its certification lacks its rent; unit 102 gets no certification. Pine
    // gets a building with no units.
    const int prop = f.completeProperty(
        "Oak", {{"PropSiteCity", nullptr}, {"PropOwnerNumber", 0}, {"PropGpNumber", 0}, {"PropTotalUnits", nullptr}});
    // State "NV" is given to the building and repeated on its units and certification, and every
    // place below for this building reports "NV".
    f.completeBuilding(prop, kBin, {{"BldgState", "NV"}, {"BldgZip", nullptr}});
    f.unit(prop, kBin, "101", {{"BldgState", "NV"}, {"SquareFootage", nullptr}});
    f.unit(prop, kBin, "102", {{"BldgState", "NV"}});
    f.completeCertification(prop, kBin, "101", "2024-03-01", "R", {{"BldgState", "NV"}, {"TenantRent", nullptr}});
    const int bare = f.completeProperty("Pine");
    // Pine's building takes the default state, which the expected place shows as "CA".
    f.completeBuilding(bare, "CA-24-00009");
    QStringList places;
    for (const validation::Row& row : f.run().rows) {
        if (isProblemRow(row) && !validation::isPropertyHeaderRow(row)) {
            const validation::Place& p = row.place;
            const QString certification =
                p.certification ? QStringLiteral(" %1 %2 %3")
                                      .arg(p.certification->eventDate.toString(Qt::ISODate), p.certification->eventType)
                                      .arg(p.certification->eventNumber)
                                : QString();
            // Property rows have an empty BIN and state, so they end in " / " followed by an empty
            // unit.
            places << QStringLiteral("%1 %2 %3 %4 %5%6")
                          .arg(row.information)
                          .arg(static_cast<int>(p.editor))
                          .arg(p.propNumber == prop   ? "Oak"
                               : p.propNumber == bare ? "Pine"
                                                      : "?")
                          .arg(p.bin + QLatin1Char('/') + p.bldgState)
                          .arg(p.unitID)
                          .arg(certification);
        }
    }
    // Editors are written as their numbers on both sides, so the comparison holds whatever values
    // the enum assigns.
    const auto editor = [](Editor e) { return QString::number(static_cast<int>(e)); };
    // The certification's missing rent goes to the Certifications editor with its full key, unit
    // 102 without certifications goes there too but without a key, and Pine's building without
    // units goes to NewUnit.
    EXPECT_EQ(places, (QStringList{
                          "Property City " + editor(Editor::Property) + " Oak / ",
                          "No Owner Identified " + editor(Editor::Owner) + " Oak / ",
                          "No General Partner Identified " + editor(Editor::Management) + " Oak / ",
                          "Total Units in the Project " + editor(Editor::Totals) + " Oak / ",
                          "Building Zip Code " + editor(Editor::Building) + " Oak CA-24-00001/NV ",
                          "Square Footage " + editor(Editor::Unit) + " Oak CA-24-00001/NV 101",
                          "Tenant Rent " + editor(Editor::Certifications) + " Oak CA-24-00001/NV 101 2024-03-01 R 1",
                          "No Units Events Identified " + editor(Editor::Certifications) + " Oak CA-24-00001/NV 102",
                          "No Units Identified " + editor(Editor::NewUnit) + " Pine CA-24-00009/CA ",
                      }));
}

}  // namespace
