// The certification's value rules: each element's text as the staged row holds it. One file
// holds every case, one unit per case, so the table is loaded once.

#include "loader_fixture.h"

namespace {

// One row of the value table: the child markup placed inside the certification, the staged event
// column to read back, and the value expected in it.
struct RuleCase {
    const char* element;  // the certification's child element, written whole
    const char* column;
    const char* stored;  // the row's value, "~" for none
    // Certification type; R puts the markup inside Recertification, and any other type puts it
    // inside MoveIn.
    const char* type = "MI";
};

// Worked examples: with no element, IsSelfCertification is 0 for MI and NULL for R, and a 1 on a
// move-in is still stored as 0. A missing LIHTCQualificationDate becomes 1900-01-01, but an empty
// one becomes NULL. Absent UnitType reads back as an empty string, not NULL. '38,250.75' loses its
// comma. SubsidyAmount fills TotalMonthlyRentAssistance only when that element is absent. A HOME
// of 0 is stored as 3, and an AllStudentHousehold of 2 as 3.
const RuleCase kRuleCases[] = {
    {"", "IsSelfCertification", "0"},
    {"", "IsSelfCertification", "~", "R"},
    {"<IsSelfCertification>1</IsSelfCertification>", "IsSelfCertification", "1", "R"},
    {"<IsSelfCertification>1</IsSelfCertification>", "IsSelfCertification", "0"},
    {"<IsSelfCertification>5</IsSelfCertification>", "IsSelfCertification", "0", "R"},
    {"<IsSelfCertification>yes</IsSelfCertification>", "IsSelfCertification", "~", "R"},
    {"", "LIHTCQualificationDate", "1900-01-01"},
    {"<LIHTCQualificationDate></LIHTCQualificationDate>", "LIHTCQualificationDate", "~"},
    {"<LIHTCQualificationDate>2021-04-09T00:00:00</LIHTCQualificationDate>", "LIHTCQualificationDate", "2021-04-09"},
    {"", "EffectiveDateofMostRecentIncomeCertification", "1900-01-01"},
    {"", "UnitType", ""},
    {"<UnitType>LI</UnitType>", "UnitType", "LI"},
    {"", "StudentUseCode", ""},
    {"", "SourceOfOtherNonFederalRentAssistance", ""},
    {"", "FederalMaxEligibleIncome", "0"},
    {"<FederalMaxEligibleIncome>-1</FederalMaxEligibleIncome>", "FederalMaxEligibleIncome", "~"},
    {"<FederalMaxEligibleIncome>45000</FederalMaxEligibleIncome>", "FederalMaxEligibleIncome", "45000"},
    {"<MostRestrictiveMaxLIHTCIncome>38,250.75</MostRestrictiveMaxLIHTCIncome>", "MostRestrictiveMaxLIHTCIncome",
     "38250.75"},
    {"", "FederalIncomeAveragingDesignation", "~"},
    {"<FederalIncomeAveragingDesignation>0</FederalIncomeAveragingDesignation>", "FederalIncomeAveragingDesignation",
     "~"},
    {"<FederalIncomeAveragingDesignation>-1</FederalIncomeAveragingDesignation>", "FederalIncomeAveragingDesignation",
     "~"},
    {"<FederalIncomeAveragingDesignation>abc</FederalIncomeAveragingDesignation>", "FederalIncomeAveragingDesignation",
     "~"},
    {"<FederalIncomeAveragingDesignation>60</FederalIncomeAveragingDesignation>", "FederalIncomeAveragingDesignation",
     "60"},
    {"<SubsidyAmount>500</SubsidyAmount>", "FederalRentAssistanceAmount", "500"},
    {"<SubsidyAmount>500</SubsidyAmount>", "TotalMonthlyRentAssistance", "500"},
    {"<SubsidyAmount>500</SubsidyAmount><TotalMonthlyRentAssistance>650</TotalMonthlyRentAssistance>",
     "TotalMonthlyRentAssistance", "650"},
    {"<AllStudentHousehold>1</AllStudentHousehold>", "AllStudentHousehold", "1"},
    {"<AllStudentHousehold>0</AllStudentHousehold>", "AllStudentHousehold", "0"},
    {"<AllStudentHousehold>2</AllStudentHousehold>", "AllStudentHousehold", "3"},
    {"<NumOccupants>0</NumOccupants>", "NumOccupants", "~"},
    {"<NumOccupants>4</NumOccupants>", "NumOccupants", "4"},
    {"<HouseholdIncomeAtMostRecentQualificationDate>-1</HouseholdIncomeAtMostRecentQualificationDate>",
     "HouseholdIncomeAtMostRecentQualificationDate", "~"},
    {"<AnnualIncome>-1</AnnualIncome>", "AnnualIncome", "~"},
    {"<AnnualIncome> 1,250.50 </AnnualIncome>", "AnnualIncome", "1250.5"},
    {"<TenantRent>12 dollars</TenantRent>", "TenantRent", "~"},
    {"<RentDesignation>-1</RentDesignation>", "FederalRentDesignation", "~"},  // a number, but not above 0
    {"<SubsidyType></SubsidyType>", "SourcesOfFederalRentAssistance", "~"},
    {"<SourcesOfFederalRentAssistance></SourcesOfFederalRentAssistance>", "SourcesOfFederalRentAssistance", ""},
    {"<ProgramType><TaxCredit>1</TaxCredit><HOME>0</HOME></ProgramType>", "HUDTaxCredit", "1"},
    {"<ProgramType><TaxCredit>1</TaxCredit><HOME>0</HOME></ProgramType>", "HUDHOME", "3"},
    {"<ProgramType><TaxCredit>1</TaxCredit><HOME>0</HOME></ProgramType>", "HUDAHDP", "~"},
    {"<ProgramType><HOMEIncomeStatus>0</HOMEIncomeStatus><CDBG>2</CDBG></ProgramType>", "HUDHOMEIncomeStatus", "~"},
    {"<ProgramType><HOMEIncomeStatus>0</HOMEIncomeStatus><CDBG>2</CDBG></ProgramType>", "HUDCDBG", "2"},
    {"<tenantRent>700</tenantRent>", "TenantRent", "~"},  // names compare with their letter case
    {"<x:TenantRent xmlns:x=\"urn:v\">700</x:TenantRent>", "TenantRent", "700"},
};

// All cases go into one file, with unit N holding case N, so a single load stages every case and
// each row is found again by its unit number.
TEST_F(LoaderTest, EventValueRules) {
    QByteArray units;
    int n = 0;
    for (const RuleCase& c : kRuleCases) {
        const QByteArray type = c.type;
        const QByteArray element = type == "R" ? "Recertification" : "MoveIn";
        // The case markup is pasted raw, so mis-cased and namespaced element names reach the
        // parser exactly as written; every event shares one date.
        units += "<Unit UnitNumber=\"" + QByteArray::number(++n) +
                 "\"><Events><Event EventDate=\"2023-01-01\" EventType=\"" + type + "\"><" + element + ">" + c.element +
                 "</" + element + "></Event></Events></Unit>\n";
    }
    ASSERT_TRUE(load(vendorFile(projectFile("<Building BIN=\"B\"><Units>" + units + "</Units></Building>"))).loaded);
    // Restarts the counter so that case N is looked up under unit N, the number it was given in
    // the first loop.
    n = 0;
    for (const RuleCase& c : kRuleCases) {
        ++n;
        SCOPED_TRACE(QStringLiteral("%1 %2 -> %3").arg(c.type, c.element, c.column).toStdString());
        // %1 is the column and %2 the unit number, so each query returns the one value of that
        // unit's single event.
        EXPECT_EQ(staged(QStringLiteral("SELECT [%1] FROM event WHERE UnitNumber = '%2'").arg(c.column).arg(n)),
                  QStringList{QString::fromUtf8(c.stored)});
    }
}

// The progress callback's answer stops the load at its next check: between certifications,
// after a building, or while a certification is read.
TEST_F(LoaderTest, CancelFromTheProgressCallback) {
    // Nine move-in certifications in one unit of B1, dated 2023-01-01 through 2023-01-09, followed
    // by an empty second building B2.
    QByteArray events;
    for (int day = 1; day <= 9; ++day) {
        // Days stay single digits, so the fixed '0' prefix always gives a valid date.
        events += "<Event EventDate=\"2023-01-0" + QByteArray::number(day) +
                  "\" EventType=\"MI\"><MoveIn><HeadOfHousehold FirstName=\"A\"/></MoveIn></Event>";
    }
    const QByteArray file = projectFile("<Building BIN=\"B1\"><Units><Unit UnitNumber=\"1\"><Events>" + events +
                                        "</Events></Unit></Units></Building><Building BIN=\"B2\"/>");
    // after is the number of certifications expected to be staged before the stop: 0 stops at the
    // first check, 3 stops partway through the unit and 9 only after the whole unit.
    for (const int after : {0, 3, 9}) {
        SCOPED_TRACE(after);
        int ticks = 0;
        XMLLoadProgress progress;
        progress.tick = [&] { ++ticks; };
        // Trace: for 0, ticks >= 0 holds at once, so the first check answers yes. For 3, the
        // answer turns yes once three ticks have come. For 9, after < 9 is false, so the answer is
        // ticks > 9, which stays no until a tenth tick; the load still ends unfinished.
        progress.cancelRequested = [&] { return ticks >= after && after < 9 ? true : ticks > 9; };
        const XMLLoadOutcome outcome = load(vendorFile(file), progress);
        EXPECT_FALSE(outcome.loaded);
        // A cancelled load reports no building count.
        EXPECT_FALSE(outcome.buildings.has_value());  // no summary
        EXPECT_EQ(staged("SELECT COUNT(*) FROM event"), QStringList{QString::number(after)});
        // The running flag must be cleared even when the load ends by cancel.
        EXPECT_FALSE(gXMLLoadRunning);
    }
}

}  // namespace
