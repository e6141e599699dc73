// The rows a run writes besides the certifications: the property row with the Project ID and name
// the data are filed under, the buildings and units, and the import record; and a whole vendor
// file loaded and processed.

#include <QFile>

#include "common/globals.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "process_fixture.h"
#include "xmlimport/stagingschema.h"
#include "xmlimport/xmlload.h"

namespace {

class RecordsTest : public ProcessTest {};

// A property added for this import and a file that disagrees: the user chooses each value; the
// chosen property decides otherwise when it has a Project ID, the file when it has none.
TEST_F(RecordsTest, TheProjectIDAndNameTheDataAreFiledUnder) {
    struct Case {
        const char* name;
        bool added;
        QString listID;  // the Project ID of the list's current row
        int idAnswer;    // 0: no question
        int nameAnswer;
        const char* expected;  // ProjectID|PropName, or "" when the run stops
    };
    const Case cases[] = {
        {"added, the same as the file's", true, "TempID", 0, 0, "TempID|New Oaks"},
        {"added, the file's ID and name", true, "TempID", ui::vbYes, ui::vbYes, "XML-ID|Oak Manor XML"},
        {"added, the ID and name just added", true, "TempID", ui::vbNo, ui::vbNo, "TempID|New Oaks"},
        {"added, Cancel at the ID", true, "TempID", ui::vbCancel, 0, ""},
        {"added, Cancel at the name", true, "TempID", ui::vbYes, ui::vbCancel, ""},
        {"the list's property", false, "LIST-ID", 0, 0, "LIST-ID|New Oaks"},
        {"a list row without ID", false, "", 0, 0, "XML-ID|Oak Manor XML"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        xmlstaging::recreateStagingFile(stagingFile());
        stageProject({{"ProjectID", "XML-ID"}, {"PropertyName", "Oak Manor XML"}});
        session.NewPropertyAdded = c.added;
        const bool same = c.idAnswer == 0 && c.added;
        session.NewPropertyProjectID = same ? "XML-ID" : "TempID";
        session.NewPropertyName = same ? "Oak Manor XML" : "New Oaks";
        session.ProjectID = same ? "TempID" : c.listID;
        session.PropName = "New Oaks";
        if (c.idAnswer != 0) {
            ui->expectMsgBox(c.idAnswer, "New ProjectID: \tTempID\nXML ProjectID: \tXML-ID", "Select Import Options");
        }
        if (c.nameAnswer != 0) {
            ui->expectMsgBox(c.nameAnswer, "Use (Oak Manor XML) that is in the XML file.", "Select Import Options");
        }
        const QString expected = c.expected;
        EXPECT_EQ(process(), !expected.isEmpty());
        EXPECT_EQ(interimRows("SELECT ProjectID, PropName FROM [Property]"),
                  expected.isEmpty() ? QStringList{} : QStringList{expected});
    }
    EXPECT_EQ(ui->prompts().front().style, ui::vbYesNoCancel | ui::vbExclamation);
}

TEST_F(RecordsTest, ThePropertyRow) {
    stageOneCertification();
    ASSERT_TRUE(process());
    EXPECT_EQ(interimRows("SELECT PropNumber, PropName, ProjectID, PropSiteState, ReportPeriodFrom, ReportPeriodTo, "
                          "RecordSource, RecordDate, XMLImportUsed, NewImportProp, XMLVendor, XMLVersion, "
                          "XMLImportDate, MinSetAsideElection FROM [Property]"),
              QStringList{QString("%1|Oak Manor|CA-2020-001|CA|2023-01-01|2023-12-31|XMLImport|2024-03-15|-1|-1|Acme|"
                                  "5.0|2024-03-15|40/60")
                              .arg(propNumber)});
    EXPECT_EQ(gPropNumber, propNumber);
    EXPECT_EQ(gState, "CA");
    EXPECT_EQ(gXMLVendor, "Acme");
    EXPECT_EQ(ini::read("Parameters", "XMLVendor", QString(), folder.file("Quarnelis.ini")), "Acme");

    // Into a new report file the interim database numbers the property, and everything below it
    // carries that number.
    request.processMode = "New";
    session.setupMode = "XMLNew";
    session.ProjectID.clear();
    gPropNumber = 0;
    ASSERT_TRUE(process());
    const QStringList number = interimRows("SELECT PropNumber, MinSetAsideElection FROM [Property]");
    ASSERT_EQ(number.size(), 1);
    EXPECT_EQ(number.front(), QString::number(gPropNumber) + "|");
    EXPECT_NE(gPropNumber, 0);
    EXPECT_EQ(interimRows("SELECT DISTINCT PropNumber FROM [XMLUnitEvents]"),
              QStringList{QString::number(gPropNumber)});
}

// A BIN the file lists twice (under two projects) is one building: the second's empty address
// parts leave the first's, its missing ones and its county replace the first's. A unit without a
// bedroom count keeps the one it has; a unit whose building the file does not list is written too.
TEST_F(RecordsTest, BuildingsAndUnits) {
    stageProject();
    stageBuilding("CA-01", {{"StreetAddress", "1 Elm St"},
                            {"City", "Fresno"},
                            {"PostalCode", "93650"},
                            {"CountyName", "Fresno"},
                            {"FederalIncomeDesignation", 60},
                            {"TaxCreditValue", 9}});
    stage("building", {{"ProjectID", "SECOND"},
                       {"BIN", "CA-01"},
                       {"StreetAddress", ""},
                       {"City", "Clovis"},
                       {"CountyName", ""},
                       {"FederalIncomeDesignation", 50}});
    stageBuilding("CA-02", {{"StreetAddress", ""}});
    stageUnit("CA-01", "101", {{"Bedrooms", 2}, {"SqFt", 800}});
    stage("unit", {{"ProjectID", "SECOND"}, {"BIN", "CA-01"}, {"UnitNumber", "101"}, {"SqFt", 820}});
    stageUnit("CA-09", "901");
    ASSERT_TRUE(process());
    EXPECT_EQ(interimRows("SELECT ProjectID, PropNumber, BldgNumber, BldgState, BldgStreetAddress, BldgCity, BldgZip, "
                          "BldgCounty, FederalIncomeDesignation, TaxCreditValue, RecordSource, RecordDate, XMLVersion, "
                          "XMLImportDate FROM [Buildings] ORDER BY BldgNumber"),
              (QStringList{
                  QString("CA-2020-001|%1|CA-01|CA|1 Elm St|Clovis|~||50|~|XMLImport|2024-03-15|5.0|"
                          "2024-03-15")
                      .arg(propNumber),
                  QString("CA-2020-001|%1|CA-02|CA|~|~|~|~|~|~|XMLImport|2024-03-15|5.0|2024-03-15").arg(propNumber)}));
    EXPECT_EQ(interimRows("SELECT BldgNumber, UnitID, NumOfBedrooms, SquareFootage, BldgState FROM [Units] "
                          "ORDER BY BldgNumber"),
              (QStringList{"CA-01|101|2|820|CA", "CA-09|901|~|~|CA"}));
    // The unit whose building the file does not list has no certification walk.
    EXPECT_EQ(interimRows("SELECT COUNT(*) FROM [XMLUnitEvents]"), QStringList{"0"});
}

TEST_F(RecordsTest, TheImportRecord) {
    stageOneCertification();
    stageUnit("CA-01", "102");
    stageEvent({{"UnitNumber", "102"}, {"EventDate", "2023-02-01"}});
    stageEvent({{"UnitNumber", "102"}, {"EventDate", "2023-09-30"}, {"EventNumber", 2}});
    stage("unit", {{"ProjectID", "OTHER"}, {"BIN", "CA-01"}, {"UnitNumber", "103"}});  // not the file's project
    ASSERT_TRUE(process());
    EXPECT_EQ(interimRows("SELECT * FROM [XMLVerify]"),
              QStringList{QString("CA-2020-001|%1|CA|2024-03-15 10:30:00|Oak Manor|Oak|Oak|2024-03-15|oak.xml|Acme|"
                                  "2024-01-05|2023-01-01|2023-12-31|ImportXML|1|1|2|3|0|0|0|3|2023-02-01|2023-09-30")
                              .arg(propNumber)});

    // A file whose certifications were all dropped still leaves its record, without event dates.
    xmlstaging::recreateStagingFile(stagingFile());
    stageProject();
    ASSERT_TRUE(process());
    EXPECT_EQ(interimRows("SELECT RAZ_Old_EventQty, RAZ_Trans_EventQty, RAZUnitEventsStartDate, "
                          "RAZUnitEventsEndDate FROM [XMLVerify]"),
              QStringList{"0|0|~|~"});
}

// A vendor file as the user has it: loaded into the staging database, then processed.
TEST_F(RecordsTest, AWholeFileLoadedAndProcessed) {
    const QByteArray xml = R"(<?xml version="1.0" encoding="utf-8"?>
<Project PropertyName="Oak Manor" ProjectId="CA-2020-001" VendorName="Acme" CreateDate="2024-01-05"
         ReportingStartDate="2023-01-01" ReportingEndDate="2023-12-31" NAHMAStandardVersion="5.0">
 <Buildings><Building BIN="CA-01"><Units><Unit UnitNumber="101"><Events>
  <Event EventDate="2023-05-01" EventType="MI"><MoveIn>
   <AnnualIncome>31000</AnnualIncome><TenantRent>700</TenantRent><UtilityAllowance>50</UtilityAllowance>
   <HeadOfHousehold FirstName="Al" LastName="Ng" SSN="123456789"><Relationship>H</Relationship>
    <Races><Race>W</Race></Races><Ethnicities><Ethnicity>n</Ethnicity></Ethnicities></HeadOfHousehold>
   <Members><Member FirstName="Bo" LastName="Ng"><Relationship>D</Relationship></Member></Members>
  </MoveIn></Event>
 </Events></Unit></Units></Building></Buildings>
</Project>
)";
    QTemporaryDir vendorDir;
    const std::filesystem::path file = paths::toPath(vendorDir.path()) / "oak.xml";
    {
        QFile out(paths::fromPath(file));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(xml);
    }
    XMLLoadRequest load = defaultLoadRequest(file);
    load.setupMode = "XMLCurr";
    load.selectedPropertyName = "Oak Manor";
    ui->expectMsgBox(ui::vbYes, "for the Property: \n   >Oak Manor", "VerifyXML File to Import");
    ASSERT_TRUE(XMLtoAccess(load, prompts, {}).loaded);
    ASSERT_TRUE(process());
    EXPECT_EQ(interimRows("SELECT BldgNumber, UnitID, EventType, AnnualIncome, GrossRent, HeadHoushold "
                          "FROM [XMLUnitEvents]"),
              QStringList{"CA-01|101|MI|31000|750|Ng, Al"});
    EXPECT_EQ(interimRows("SELECT FirstName, Relationship, MemberID FROM [XMLMember] ORDER BY HUD_MemberNumber"),
              (QStringList{"Al|H|6789", "Bo|C|NONE"}));
    EXPECT_EQ(interimRows("SELECT Race FROM [XMLMember_Race]"), QStringList{"W"});
    EXPECT_EQ(interimRows("SELECT Ethnicity FROM [XMLMember_Ethnicities]"), QStringList{"N"});
}

}  // namespace
