// Whole vendor files of each kind loaded into the staging tables, row by row.

#include <QFile>
#include <QFileInfo>

#include "common/globals.h"
#include "loader_fixture.h"

namespace {

// Sets the setup mode to XMLNew with the typed property name Oak Court, the PropertyName the
// sample files in this file carry.
class LoaderFilesTest : public LoaderTest {
protected:
    LoaderFilesTest() {
        request.setupMode = QStringLiteral("XMLNew");
        request.typedPropertyName = QStringLiteral("Oak Court");
    }
};

// A version 5.0 household: a head of household with two races and an ethnicity list, a member
// whose SSN is written with dashes, the programs of the certification.
const QByteArray kHousehold5 = R"(<?xml version="1.0" encoding="utf-8"?>
<Project PropertyName="Oak Court" ProjectId="CA-2020-001" VendorName="Acme" CreateDate="2024-01-05"
         ReportingStartDate="2023-01-01" ReportingEndDate="2023-12-31" NAHMAStandardVersion="5.0">
 <Buildings>
  <Building BIN="CA-20-00001" FederalIncomeDesignation="60" StreetAddress="1 Main St" City="Fresno" State="CA"
            PostalCode="93701" CountyName="Fresno">
   <Units>
    <Unit UnitNumber="101" Bedrooms="2" SqFt="850">
     <Events>
      <Event EventDate="2023-03-01" EventType="MI">
       <MoveIn>
        <NumOccupants>2</NumOccupants>
        <AnnualIncome>32,000.50</AnnualIncome>
        <TenantRent>950</TenantRent>
        <MostRestrictiveIncomeDesignation>60</MostRestrictiveIncomeDesignation>
        <ProgramType>
         <TaxCredit>1</TaxCredit><HOME>0</HOME>
         <OtherPrograms><OtherProgram><NameOfTheProgram>State HTF</NameOfTheProgram><IncomeStatus>2</IncomeStatus></OtherProgram></OtherPrograms>
        </ProgramType>
        <HeadOfHousehold FirstName="Ana" MiddleInitial="M" LastName="O'Brien" SSN="123456789" AlienRegNbr="">
         <Gender>F</Gender><DateOfBirth>1980-02-03</DateOfBirth><Age>43</Age><Relationship>H</Relationship>
         <isDisabled>N</isDisabled><FullTimeStudent>0</FullTimeStudent>
         <Races><Race>W</Race><Race>AI</Race></Races><Ethnicities><Ethnicity>2</Ethnicity></Ethnicities>
        </HeadOfHousehold>
        <Members>
         <Member FirstName="Leo" LastName="O&apos;Brien" SSN="987-65-4321">
          <Relationship>C</Relationship><DateOfBirth>2015-06-07</DateOfBirth>
          <Races><Race>B</Race></Races><Ethnicities><Ethnicity>1</Ethnicity></Ethnicities>
         </Member>
        </Members>
       </MoveIn>
      </Event>
     </Events>
    </Unit>
   </Units>
  </Building>
 </Buildings>
</Project>
)";

// Checks every staging table's rows for the version 5.0 sample, together with the outcome summary
// and the globals the load sets.
TEST_F(LoaderFilesTest, Version5HouseholdStagesEveryRow) {
    const XMLLoadOutcome outcome = load(vendorFile(kHousehold5));
    ASSERT_TRUE(outcome.loaded);
    EXPECT_EQ(gXMLVersion, "5.0");
    // A project row holds the ID, property name and vendor, then the create, start and end dates,
    // then the standard version.
    EXPECT_EQ(staged("SELECT * FROM project"),
              QStringList{"CA-2020-001|Oak Court|Acme|2024-01-05|2023-01-01|2023-12-31|5.0"});
    EXPECT_EQ(staged("SELECT * FROM building"),
              QStringList{"CA-2020-001|CA-20-00001|1 Main St|Fresno|CA|93701|60|~|Fresno"});
    EXPECT_EQ(staged("SELECT * FROM unit"), QStringList{"CA-2020-001|CA-20-00001|101|2|850"});
    // Worked values: '32,000.50' becomes 32000.5. A move-in with no IsSelfCertification holds 0.
    // HOME 0 is stored as 3, the absent AHDP as NULL, the absent qualification date as 1900-01-01
    // and the absent UnitType as an empty string.
    EXPECT_EQ(staged("SELECT ProjectID, BIN, UnitNumber, EventDate, EventType, EventNumber, IsSelfCertification, "
                     "NumOccupants, AnnualIncome, TenantRent, MostRestrictiveIncomeDesignation, "
                     "FederalMaxEligibleIncome, HUDTaxCredit, HUDHOME, HUDAHDP, LIHTCQualificationDate, UnitType "
                     "FROM event"),
              QStringList{"CA-2020-001|CA-20-00001|101|2023-03-01|MI|1|0|2|32000.5|950|60|0|1|3|~|1900-01-01|"});
    // The head is member 1, with MemberID 6789, the last four digits of SSN 123456789; Leo's
    // dashed SSN gives NONE instead. Apostrophes are dropped from last names (O'Brien becomes
    // OBrien). A missing Age becomes 0 and a missing FullTimeStudent becomes NULL.
    EXPECT_EQ(staged("SELECT EventNumber, HUD_MemberNumber, MemberID, HeadOfHousehold, FirstName, MiddleInitial, "
                     "LastName, AlienRegNbr, Gender, Disabled, DateOfBirth, Age, Relationship, MaritalStatus, "
                     "FullTimeStudent FROM member ORDER BY HUD_MemberNumber"),
              (QStringList{"1|1|6789|1|Ana|M|OBrien||F|N|1980-02-03|43|H||0",
                           "1|2|NONE|0|Leo||OBrien||||2015-06-07|0|C||~"}));
    // Race and ethnicity rows are keyed by the member's ID and number; Ana's two races give two
    // rows.
    EXPECT_EQ(staged("SELECT MemberID, HUD_MemberNumber, Race FROM member_race ORDER BY HUD_MemberNumber, Race"),
              (QStringList{"6789|1|AI", "6789|1|W", "NONE|2|B"}));
    EXPECT_EQ(staged("SELECT MemberID, HUD_MemberNumber, Ethnicity FROM member_ethnicities ORDER BY HUD_MemberNumber"),
              (QStringList{"6789|1|2", "NONE|2|1"}));
    EXPECT_EQ(staged("SELECT EventNumber, NameOfTheProgram, IncomeStatus FROM other_program_type"),
              QStringList{"1|State HTF|2"});
    // The outcome carries the project's name, ID and three dates, plus counts of one building, one
    // unit and one event.
    EXPECT_EQ(outcome.propertyName, "Oak Court");
    EXPECT_EQ(outcome.projectID, "CA-2020-001");
    EXPECT_EQ(outcome.startDate, QDate(2023, 1, 1));
    EXPECT_EQ(outcome.endDate, QDate(2023, 12, 31));
    EXPECT_EQ(outcome.createDate, QDate(2024, 1, 5));
    EXPECT_EQ(outcome.buildings, 1);
    EXPECT_EQ(outcome.units, 1);
    EXPECT_EQ(outcome.events, 1);
    // Globals left by the load: the reporting start date and the county of the building read.
    EXPECT_EQ(gXMLReportingStartDate, QDate(2023, 1, 1));
    EXPECT_EQ(gXMLCountyName, "Fresno");
    EXPECT_TRUE(loadErrors().isEmpty());
    EXPECT_FALSE(gXMLLoadRunning);
}

// Version 2.0: the older element names, disabled status from SpecialStatus, single ethnicities.
TEST_F(LoaderFilesTest, Version2FileTakesTheOlderElementNames) {
    // The event date written as 03/15/2023 is staged as 2023-03-15.
    const QByteArray file = projectFile(R"(
  <Building BIN="B1"><Units><Unit UnitNumber="1"><Events>
   <Event EventDate="03/15/2023" EventType="R">
    <Recertification>
     <IncomeDesignation>50</IncomeDesignation>
     <MaxEligibleIncome>45000</MaxEligibleIncome><MaxLIHTCRent>1100</MaxLIHTCRent>
     <RentDesignation>50</RentDesignation><SubsidyAmount>500</SubsidyAmount><SubsidyType>S8V</SubsidyType>
     <IsSelfCertification>1</IsSelfCertification>
     <HeadOfHousehold FirstName="Mia" LastName="Chen" SSN="111223333">
      <SpecialStatuss><SpecialStatus>E</SpecialStatus><SpecialStatus>D</SpecialStatus></SpecialStatuss>
      <isDisabled>N</isDisabled><Ethnicity>2</Ethnicity>
     </HeadOfHousehold>
    </Recertification>
   </Event></Events></Unit></Units></Building>)");
    ASSERT_TRUE(load(vendorFile(file)).loaded);
    EXPECT_EQ(gXMLVersion, "2.0");
    // Older names fill the newer columns: MaxEligibleIncome goes to FederalMaxEligibleIncome,
    // MaxLIHTCRent to FederalMaxEligibleLIHTCRent, RentDesignation to FederalRentDesignation and
    // SubsidyType to SourcesOfFederalRentAssistance. SubsidyAmount fills both assistance columns.
    EXPECT_EQ(staged("SELECT EventDate, EventType, IsSelfCertification, FederalMaxEligibleIncome, "
                     "FederalMaxEligibleLIHTCRent, FederalRentDesignation, FederalRentAssistanceAmount, "
                     "TotalMonthlyRentAssistance, SourcesOfFederalRentAssistance FROM event"),
              QStringList{"2023-03-15|R|1|45000|1100|50|500|500|S8V"});
    // Disabled comes out D from the SpecialStatus list even though isDisabled says N. The MemberID
    // is 3333, the last four SSN digits.
    EXPECT_EQ(staged("SELECT MemberID, Disabled FROM member"), QStringList{"3333|D"});
    EXPECT_EQ(staged("SELECT Ethnicity FROM member_ethnicities"), QStringList{"2"});
}

// Version 7.0 with income averaging: the certification's designation switches the file to
// income averaging; a building read while the file is known to use it keeps no designation.
TEST_F(LoaderFilesTest, Version7IncomeAveraging) {
    const QByteArray buildings = R"(
  <Building BIN="B1" FederalIncomeDesignation="60"><Units><Unit UnitNumber="1"><Events>
   <Event EventDate="2023-05-01" EventType="MI"><MoveIn>
    <FederalIncomeAveragingDesignation>70</FederalIncomeAveragingDesignation>
   </MoveIn></Event></Events></Unit></Units></Building>)";
    // The project attributes add a V7.0 schema location, and the load reports version 7.0 from
    // them.
    const QByteArray file = projectFile(buildings,
                                        "ProjectId=\"P7\" xsi:noNamespaceSchemaLocation=\"IndustryStandardV7.0.xsd\" "
                                        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"");
    ASSERT_TRUE(load(vendorFile(file)).loaded);
    EXPECT_EQ(gXMLVersion, "7.0");
    EXPECT_TRUE(gXMLIncomeAveraging);
    // On the first load the building is read before its certification turns on income averaging,
    // so its designation 60 is kept.
    EXPECT_EQ(staged("SELECT FederalIncomeDesignation FROM building"), QStringList{"60"});
    EXPECT_EQ(staged("SELECT FederalIncomeAveragingDesignation FROM event"), QStringList{"70"});

    ASSERT_TRUE(load(vendorFile(file)).loaded);  // the pre-scan or an earlier load knew it
    // With averaging already known, the same building is now staged with no designation.
    EXPECT_EQ(staged("SELECT FederalIncomeDesignation FROM building"), QStringList{"~"});
}

// Two certifications of one unit with the same date and type are two certifications, each with
// its own household.
TEST_F(LoaderFilesTest, EventsOfOneDateAndTypeKeepTheirOwnHouseholds) {
    const QByteArray file = projectFile(R"(
  <Building BIN="B1"><Units><Unit UnitNumber="1"><Events>
   <Event EventDate="2023-05-01" EventType="MI"><MoveIn><AnnualIncome>100</AnnualIncome>
    <HeadOfHousehold FirstName="Ana" LastName="Diaz"/><Members><Member FirstName="Eva" LastName="Diaz"/></Members>
   </MoveIn></Event>
   <Event EventDate="2023-05-01" EventType="MI"><MoveIn><AnnualIncome>200</AnnualIncome>
    <HeadOfHousehold FirstName="Bob" LastName="Ray"/>
   </MoveIn></Event>
  </Events></Unit></Units></Building>)");
    ASSERT_TRUE(load(vendorFile(file)).loaded);
    // Numbers 1 and 2 keep the two certifications apart even though their unit, date and type
    // match.
    EXPECT_EQ(staged("SELECT EventNumber, AnnualIncome FROM event ORDER BY EventNumber"),
              (QStringList{"1|100", "2|200"}));
    // Member numbers restart at 1 for each certification, and each certification's head is flagged
    // 1.
    EXPECT_EQ(staged("SELECT EventNumber, HUD_MemberNumber, HeadOfHousehold, FirstName FROM member "
                     "ORDER BY EventNumber, HUD_MemberNumber"),
              (QStringList{"1|1|1|Ana", "1|2|0|Eva", "2|1|1|Bob"}));
}

// Each Project element stages its own buildings, under its own project ID; the project need not
// be the document's root.
TEST_F(LoaderFilesTest, TwoProjectsEachStageTheirOwnBuildings) {
    // The root is Export, not Project, and neither project gives VendorName or CreateDate.
    const QByteArray file = R"(<?xml version="1.0"?>
<Export>
 <Project PropertyName="Oak Court" ProjectId="P1" ReportingStartDate="2023-01-01" ReportingEndDate="2023-12-31">
  <Buildings><Building BIN="B1" CountyName="Kern"><Units><Unit UnitNumber="1"/></Units></Building></Buildings>
 </Project>
 <Project PropertyName="Oak Court" ProjectId="P2" ReportingStartDate="2023-01-01" ReportingEndDate="2023-12-31">
  <Buildings><Building BIN="B2"><Units><Unit UnitNumber="9"/></Units></Building></Buildings>
 </Project>
</Export>)";
    const XMLLoadOutcome outcome = load(vendorFile(file));
    ASSERT_TRUE(outcome.loaded);
    // A missing vendor and create date are staged as Unknown and 1900-01-01.
    EXPECT_EQ(staged("SELECT ProjectID, VendorName, CreateDate FROM project ORDER BY ProjectID"),
              (QStringList{"P1|Unknown|1900-01-01", "P2|Unknown|1900-01-01"}));
    // P2's building has no CountyName, yet it is staged with Kern, carried over from P1's building
    // read earlier.
    EXPECT_EQ(staged("SELECT ProjectID, BIN, CountyName FROM building ORDER BY ProjectID"),
              (QStringList{"P1|B1|Kern", "P2|B2|Kern"}));
    EXPECT_EQ(staged("SELECT ProjectID, BIN, UnitNumber FROM unit ORDER BY ProjectID"),
              (QStringList{"P1|B1|1", "P2|B2|9"}));
    // The summary keeps the last project's ID and counts buildings across both projects; with no
    // events in the file, the event count stays unset.
    EXPECT_EQ(outcome.projectID, "P2");
    EXPECT_EQ(outcome.buildings, 2);
    EXPECT_FALSE(outcome.events.has_value());
}

// A BIN or unit number with blanks around it is stored and looked up without them.
TEST_F(LoaderFilesTest, BlanksAroundBINAndUnitNumberAreTrimmed) {
    const QByteArray file = projectFile(R"(
  <Building BIN=" B1 "><Units><Unit UnitNumber=" 7 "><Events>
   <Event EventDate="2023-05-01" EventType="MI"><MoveIn><HeadOfHousehold FirstName="Ana"/></MoveIn></Event>
  </Events></Unit></Units></Building>)");
    ASSERT_TRUE(load(vendorFile(file)).loaded);
    // Every table holds the trimmed values, so building, unit, event and member rows still join on
    // BIN and unit number.
    EXPECT_EQ(staged("SELECT BIN FROM building"), QStringList{"B1"});
    EXPECT_EQ(staged("SELECT BIN, UnitNumber FROM unit"), QStringList{"B1|7"});
    EXPECT_EQ(staged("SELECT BIN, UnitNumber, EventNumber FROM event"), QStringList{"B1|7|1"});
    EXPECT_EQ(staged("SELECT BIN, UnitNumber, FirstName FROM member"), QStringList{"B1|7|Ana"});
}

// Two Building elements of one BIN are one building: the second's units come in with the first.
TEST_F(LoaderFilesTest, BuildingElementsOfOneBINAreOneBuilding) {
    const QByteArray file = projectFile(R"(
  <Building BIN="B1" City="Early"><Units><Unit UnitNumber="1"/></Units></Building>
  <Building BIN="B1" City="Late"><Units><Unit UnitNumber="2"/><Unit UnitNumber="1"/></Units></Building>)");
    ASSERT_TRUE(load(vendorFile(file)).loaded);
    // The first element's City is kept; the second element adds unit 2, and its repeat of unit 1
    // adds no second row.
    EXPECT_EQ(staged("SELECT BIN, City FROM building"), QStringList{"B1|Early"});
    EXPECT_EQ(staged("SELECT UnitNumber FROM unit ORDER BY UnitNumber"), (QStringList{"1", "2"}));
}

TEST_F(LoaderFilesTest, TheUsersFileIsNeverWritten) {
    // The BIN holds an apostrophe and an escaped ampersand; after loading, the file's bytes and
    // modification time must be what they were before.
    const QByteArray text = projectFile(R"(<Building BIN="O'Neil &amp; Sons"><Units/></Building>)");
    const std::filesystem::path file = vendorFile(text);
    // Read before the load, so any write to the file would show up as a changed time.
    const QDateTime modified = QFileInfo(QString::fromStdString(file.string())).lastModified();
    ASSERT_TRUE(load(file).loaded);
    QFile in(QString::fromStdString(file.string()));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), text);
    EXPECT_EQ(QFileInfo(QString::fromStdString(file.string())).lastModified(), modified);
}

}  // namespace
